#pragma once

#include <QString>

#include <functional>

// The port trial: opens the numbered serial port with the link settings and
// closes it again, closing an open port first. On failure it has shown
// "Error Opening Com Port" itself and answers false.
using PortTrial = std::function<bool(const QString &portText)>;

// The commands of the libraries above the shell, handed to the main window
// by the program's start. A command left empty does nothing; an empty port
// trial counts as a port that opened.
struct MainCommands
{
    std::function<void()> open;         // mnuOpen, toolbar "Open"
    std::function<void()> save;         // mnuSave, toolbar "Save"
    std::function<void()> print;        // mnuPrint, toolbar "Print"
    std::function<void()> printPreview; // mnuPrintPreview
    std::function<void()> showSysData;  // mnuSysData, toolbar "EditSysData"
    std::function<void()> showChanData; // mnuChanData, toolbar "EditChanData"
    std::function<void()> send;         // mnuDownload, toolbar "Download": to the radio
    std::function<void()> receive;      // mnuUpload, toolbar "Upload": from the radio
    std::function<void()> programFleet; // mnuProgramFleet
    std::function<void()> importChannels; // mnuImportChannels
    std::function<void()> exportChannels; // mnuExportChannels
    std::function<void()> radioHistory;   // mnuRadioHistory
    std::function<void()> copyChannels;   // mnuCopyChannels
    std::function<void()> pasteChannels;  // mnuPasteChannels
    PortTrial testRadioPort;            // start-up and frmCom
};
