/*
 * Wraps one exchange's steps between opening the radio port and closing it. On an open failure the
 * steps are skipped.
 */
#include "PortLifeCycle.h"

#include "RadioExchange.h"
#include "RadioPort.h"
#include "SerialLink.h"
#include "TransferSink.h"
#include "modPublics.h"

TransferOutcome RunWithRadioPort(RadioExchange &exchange, TransferOutcome (*steps)(RadioExchange &))
{
    if (!OpenRadioPort(exchange.link, exchange.pub.ComPortText)) {
        exchange.sink.portOpenFailed(exchange.pub.ComPortText, exchange.link.openError());
        // CloseRadioPort acts only on an open link, so this is harmless when nothing opened.
        CloseRadioPort(exchange.link);
        return TransferOutcome::PortNotOpened;
    }
    const TransferOutcome outcome = steps(exchange);
    CloseRadioPort(exchange.link);
    return outcome;
}
