#include "FuzzApplication.h"

#include "IconCachingStyle.h"
#include "TestSettings.h"

#include <QApplication>

void StartFuzzApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseTemporarySettings();
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // never deleted: it lives as long as the run
    QApplication::setStyle(new IconCachingStyle);
}
