/*
 * Builds each member after the ones it uses, then shows a 1024×768 main window.
 */
#include "TestShell.h"

TestShell::TestShell()
    : area(new QMdiArea), children(*area, main), edits(pub), context{pub, dialogs, children, edits}
{
    main.setCentralWidget(area);
    main.resize(1024, 768);
    main.show();
}
