#include "TestShell.h"

TestShell::TestShell()
    : area(new QMdiArea), children(*area, main), context{pub, dialogs, children}
{
    main.setCentralWidget(area);
    main.resize(1024, 768);
    main.show();
}
