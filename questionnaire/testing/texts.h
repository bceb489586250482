// Checks of the texts that windows show: every character in code page 1251, captions and
// lines that fit, ink that scales with the screen, no short word at the end of a line.
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace questionnaire {
struct TFont;
} // namespace questionnaire

namespace questionnaire::testing {

// Whether every character of the text has a code in Windows code page 1251.
bool RepresentableInCp1251(const QString &text);

// Every text that a window shows: its caption, menu commands, panel and button captions
// and the lines of its text boxes.
QStringList TextsOf(const QWidget *window);

// Whether a panel's caption is one line that fits inside the panel's bevel at its font.
bool CaptionFits(const QLabel *panel, QString *why = nullptr);

// Whether each line of a shown text box is laid out as one line, and all lines fit in
// the box's height. The box must have been shown, so that it has wrapped its text.
bool LinesFit(const QPlainTextEdit *memo, QString *why = nullptr);

// The lines of a text, numbered from 1, that end on a short preposition, conjunction or
// particle, which belongs on the next line with the word it leads into; each entry names
// the line and the words that hang ("а не" as a whole). Empty where every line ends on a
// full word or on punctuation.
QStringList LinesEndingOnAShortWord(std::span<const std::string_view> lines);

// Whether the ink of the caption of a window's named control, as the control draws itself
// in the shown window at its screen's device-pixel ratio, is about that ratio times as
// tall as the caption drawn in `design` at one device pixel a pixel. Shows the window.
bool InkScalesWithTheScreen(QWidget *window, const QString &name, const TFont &design,
                            QString *why);

} // namespace questionnaire::testing
