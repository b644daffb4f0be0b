#include "TestShell.h"

TestShell::TestShell()
    : area(new QMdiArea), children(*area, main), history(pub), context{pub, dialogs, children, history}
{
    main.setCentralWidget(area);
    main.resize(1024, 768);
    main.show();
}
