// Any bytes opened as a data file and shown in the two editors (the first
// byte, image byte 0, also picks the band the program was in before). Each
// editor opens on the image and, closed again without the user touching a
// control, leaves every byte of the image, the band and DataSaved exactly as
// they were. OK in the system data editor changes no byte either, but for a
// blank name, which becomes the default one.
#include "BandPlan.h"
#include "ChildWindows.h"
#include "DefaultImage.h"
#include "EditorCommands.h"
#include "FuzzApplication.h"
#include "FuzzCheck.h"
#include "TestShell.h"

#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace {

TestShell *shell = nullptr;

bool SameBand(const BandState &a, const BandState &b)
{
    return a.FreqBand == b.FreqBand && a.IfOffsetMHz == b.IfOffsetMHz && a.BandLowMHz == b.BandLowMHz
           && a.BandHighMHz == b.BandHighMHz;
}

void OpenAndClose(QWidget *(*command)(AppContext &))
{
    modPublics &pub = shell->pub;
    const modPublics before = pub;
    QWidget *editor = command(shell->context);
    Require(editor && editor->isVisible());
    shell->children.CloseOtherForms(QString());
    LetEventsRun();
    Require(shell->area->subWindowList().isEmpty());
    Require(pub.RadioImage == before.RadioImage);
    Require(SameBand(pub.Band, before.Band));
    Require(pub.DataSaved == before.DataSaved);
}

void OpenSysDataAndConfirm()
{
    modPublics &pub = shell->pub;
    ImageBytes expected = pub.RadioImage;
    const auto name = expected.begin() + ImageOffset::RadioFileName;
    if (std::all_of(name, name + ImageOffset::RadioFileNameLength, [](quint8 b) { return b == ' '; }))
        std::copy_n(DefaultRadioFileName, ImageOffset::RadioFileNameLength, name);
    const BandState band = pub.Band;

    QWidget *editor = ShowSysData(shell->context);
    auto *ok = editor->findChild<QPushButton *>(QStringLiteral("btnOK"));
    Require(ok != nullptr);
    ok->click();
    LetEventsRun();
    Require(shell->area->subWindowList().isEmpty());
    Require(pub.RadioImage == expected);
    Require(SameBand(pub.Band, band));
    Require(!pub.DataSaved);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    shell = new TestShell;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // As Open loads a file: over the image of the band the program was in,
    // at most 256 bytes, then the band from byte 1.
    modPublics &pub = shell->pub;
    const int startBand = size > 0 ? data[0] % BandCount : DefaultBand;
    BuildDefaultImage(pub, startBand);
    pub.Band.FreqBand = static_cast<qint16>(startBand);
    std::copy_n(data, std::min(size, pub.RadioImage.size()), pub.RadioImage.begin());
    BandFromOpenedImage(pub.RadioImage, pub.Band);
    pub.DataSaved = size % 2 == 0;

    OpenAndClose(ShowSysData);
    OpenAndClose(ShowChanData);
    OpenSysDataAndConfirm();
    return 0;
}
