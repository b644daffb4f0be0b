#pragma once

struct CommandRun;

// The commands of klv480-cli; each returns its exit status.
int RunInfo(CommandRun &run);
int RunDump(CommandRun &run);
int RunDiff(CommandRun &run);
int RunRead(CommandRun &run);
int RunWrite(CommandRun &run);
int RunVerify(CommandRun &run);
int RunExportCsv(CommandRun &run);
int RunImportCsv(CommandRun &run);
int RunPorts(CommandRun &run);
int RunHistory(CommandRun &run);
