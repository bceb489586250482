// The results window that every questionnaire has: its result texts on one place, hidden
// until revealed, a button that reveals the text of the current score, a button that
// leaves the window, and Escape, which leaves it too. A program's TForm2 derives from
// TResultsForm with its design and keeps its own handlers, which call what is here.
#pragma once

#include "windowlayer.h"

#include <QShortcut>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace questionnaire {

// One result text as a results window's design gives it.
struct TResultTextDesign
{
    const char *Name;
    QRect Place;
    TFont Font;
};

// A results window's design. Texts follow the order of the program's enumerators, which is
// also their order of creation, so the last lies uppermost.
template <std::size_t Count>
struct TResultsDesign
{
    TFormDesign Form;
    std::array<TResultTextDesign, Count> Texts;
    TButtonDesign Result;
    TButtonDesign Exit;
};

// A result text, hidden until revealed: a text box that holds a result's lines, or a
// heading panel that shows a result's caption.
TMemo *CreateResultText(QWidget *parent, const TResultTextDesign &design,
                        std::span<const std::string_view> lines);
TPanel *CreateResultText(QWidget *parent, const TResultTextDesign &design, std::string_view caption);

// Makes the controls of the selected texts visible and hides the others, so that a
// results window shows the result of the current score alone. `controls` is indexed by
// the texts' enumerators.
template <typename Text, typename Control, std::size_t Count>
void ShowOnly(const std::array<Control *, Count> &controls, const std::vector<Text> &selected)
{
    for (std::size_t i = 0; i < Count; ++i)
        controls[i]->setVisible(std::find(selected.begin(), selected.end(), Text(i)) != selected.end());
}

inline QString TextOf(const QLabel *control) { return control->text(); }
inline QString TextOf(const QPlainTextEdit *control) { return control->toPlainText(); }

// ShowOnly, and the text that is then seen, the uppermost of those shown, is announced
// whole.
template <typename Text, typename Control, std::size_t Count>
void RevealOnly(const std::array<Control *, Count> &controls, const std::vector<Text> &selected,
                QWidget *command)
{
    ShowOnly(controls, selected);
    QString seen;
    for (std::size_t i = Count; i-- > 0 && seen.isEmpty();) {
        if (controls[i]->isVisibleTo(controls[i]->window()))
            seen = TextOf(controls[i]);
    }
    AnnounceRevealed(command, seen);
}

// A results window of `Count` result texts, each a `Control` (TMemo or TPanel) that shows
// the result named by the enumerator `Text` of the same place.
template <typename Text, typename Control, std::size_t Count>
class TResultsForm : public TForm
{
public:
    Control *ResultText(Text text) const { return m_texts.at(std::size_t(text)); }

protected:
    // Creates the texts, in the design's order, then the result button and the exit button;
    // contentOf(text) gives a text box's lines or a heading's caption.
    template <typename ContentOf>
    TResultsForm(const TResultsDesign<Count> &design, ContentOf contentOf) : TForm(design.Form)
    {
        for (std::size_t i = 0; i < Count; ++i)
            m_texts[i] = CreateResultText(Client(), design.Texts[i], contentOf(Text(i)));
        m_result = CreateButton(Client(), design.Result);
        m_exit = CreateButton(Client(), design.Exit);
        m_escape = AddKeyCommand({Qt::Key_Escape});
    }

    // Binds the result button and the exit button to the program's handlers, called once
    // from its constructor; Escape runs the exit handler as the exit button does.
    template <typename Form>
    void ConnectCommands(void (Form::*result)(), void (Form::*exit)())
    {
        auto *form = static_cast<Form *>(this);
        connect(m_result, &QPushButton::clicked, form, result);
        connect(m_exit, &QPushButton::clicked, form, exit);
        connect(m_escape, &QShortcut::activated, form, exit);
    }

    // Shows the selected texts and hides the others, so that the window never shows a
    // result that the score contradicts; the text then seen is announced as the result
    // button's doing.
    void RevealOnly(const std::vector<Text> &selected)
    {
        questionnaire::RevealOnly(m_texts, selected, m_result);
    }

    // Hides every text; a text box gets back the lines it was made with, dropping whatever
    // was typed into it.
    void HideResultTexts()
    {
        for (Control *text : m_texts) {
            text->hide();
            if constexpr (requires { text->RestoreLines(); })
                text->RestoreLines();
        }
    }

private:
    std::array<Control *, Count> m_texts{};
    TButton *m_result = nullptr;
    TButton *m_exit = nullptr;
    QShortcut *m_escape = nullptr;
};

} // namespace questionnaire
