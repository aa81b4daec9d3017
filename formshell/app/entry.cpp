/*
 * Builds a program's command line from its entry: the standard commands first, then the scores and
 * PDF commands where the entry has what they need.
 */
#include "formshell/app/entry.h"

#include "kit/pdf/pdf_command.h"

namespace formshell {

kit::CommandLine formCommandLine(const ProgramEntry& entry) {
  kit::CommandLine line = kit::standardCommandLine(
      entry.program, entry.version, entry.screenHelp,
      {"write the printed report of a saved subject file",
       "(FILE, and the " + entry.partnerExtension + " file named inside it in the", "current directory) to standard output"},
      entry.report);
  if (entry.scores.row) line.commands.push_back(kit::scoresCommand(entry.program, entry.scores));
  // The extension comes from the scores table, so an entry with `pdf` set must fill
  // `scores.extension` even when `scores.row` is empty.
  if (entry.pdf) line.commands.push_back(kit::pdfCommand(entry.program, entry.scores.extension, entry.pdf));
  return line;
}

}  // namespace formshell
