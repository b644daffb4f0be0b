#include "HistoryKeepingSink.h"

#include "RadioHistory.h"

void HistoryKeepingSink::aboutToSend(const ImageBytes &image)
{
    m_error = KeepInHistory(HistoryKind::Sent, image, m_band).error;
    m_inner.aboutToSend(image);
}
