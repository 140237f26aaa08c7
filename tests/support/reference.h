#pragma once
// Printed documents compared with a reference text kept beside the test, so
// that a change of layout shows as a difference to read rather than as a
// missing word. The reference is a .txt file in the folder of the test's
// source; on a mismatch, or when there is no reference yet, the text printed
// now is written beside it as <name>.actual for review: renaming it over the
// reference accepts the new layout. Blanks at line ends are not compared,
// and the time of printing (today's date as "dd-MMM-yyyy HH:mm") is compared
// as the mark {printed}.

#include <QString>

namespace hotel::test {

// The report templates of the source tree, as the program ships them.
inline QString sourceReportsFolder() { return QStringLiteral(HOTEL_SOURCE_DIR "/Reports"); }

void expectMatchesReference(const QString& text, const QString& referenceName, const char* testFile = __builtin_FILE(),
                            int line = __builtin_LINE());

}  // namespace hotel::test
