// Script.h: the installation script language and its two passes.
//
// The script "KVXINST.INI" beside the installer is read line by line (";"
// starts a comment, trailing blanks are dropped, a line holding "[" is a
// section, one holding "=" a key line). The scan pass reads [CONTROL] and
// [COMPONENTS] at start; the install pass copies the script to the working
// copy in the Windows directory and runs [DIRECTORIES], the component file
// sections, [GROUPS], [TEXT] and [RUN]. Fatal failures (missing script or
// working copy, unreachable drive, log that cannot be opened) throw
// InstallerEnd after their box.
#pragma once

#include <string>

#include "installer/InstallerState.h"

namespace installer {

// Fills the names of InstallerState from the installer's own host path and
// the per-user folder: the installer folder, base name, source drive and
// path (drive A:, the install disk), the Windows directory and target drive.
void SetInstallerPath(const std::string& installerHostPath);

// Runs one pass. In the install pass dialog and the three field ids name the
// copying dialog's component, reading-from and writing-to fields (dialog 0:
// no dialog).
void ReadScript(Pass pass, int dialog = 0, int componentField = 0, int readingField = 0,
                int writingField = 0);

// The handling of one line, for both passes (exposed for the tests).
void HandleScriptLine(Pass pass, std::string line);

// "+D" and "+W" replaced once each, times times over.
std::string ExpandMacros(std::string value, int times);

// The target path rule of the PATH key: no drive, a leading and a trailing
// backslash, a lone backslash doubled.
std::string NormalTargetPath(std::string path);

}  // namespace installer
