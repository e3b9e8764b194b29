#pragma once

#include "ui/Dialogs.h"
#include "ui/QtDialogs.h"

#include <QStringList>
#include <QTimer>

namespace testing_support
{

// The real Qt message and input boxes, installed while it lives, each answered as soon as it
// shows: it records the prompt as the user reads it, then gives the answer (Ok or Yes accept,
// Cancel or No refuse). A prompt that Qt took for rich text is recorded as "(rich text) " and the
// text, so that a test tells it from a plain one.
class AnsweredQtBoxes
{
public:
    explicit AnsweredQtBoxes(ui::Answer answer);
    ~AnsweredQtBoxes();
    AnsweredQtBoxes(const AnsweredQtBoxes &) = delete;
    AnsweredQtBoxes &operator=(const AnsweredQtBoxes &) = delete;

    const QStringList &shown() const { return m_shown; }
    // The texts offered in the input boxes' fields.
    const QStringList &offered() const { return m_offered; }

private:
    void answerShownBox();

    ui::Answer m_answer;
    ui::QtDialogs m_dialogs;
    ui::Dialogs *m_previous;
    QTimer m_watch;
    QStringList m_shown;
    QStringList m_offered;
};

} // namespace testing_support
