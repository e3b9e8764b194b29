/*
 * Answers the real Qt boxes from a timer that polls the active modal widget every 5 ms. The
 * constructor installs QtDialogs as the program's dialogs and the destructor puts back the
 * previous ones. On each tick a shown box has its prompt recorded, then gets the fixed answer.
 */
#include "ui/tests/support/AnsweredQtBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

using namespace ui;

namespace testing_support
{

namespace
{

QString asRead(const QLabel &label)
{
    return label.textFormat() == Qt::PlainText ? label.text() : QStringLiteral("(rich text) ") + label.text();
}

bool accepts(Answer answer)
{
    return answer == Answer::Ok || answer == Answer::Yes;
}

} // namespace

AnsweredQtBoxes::AnsweredQtBoxes(Answer answer) : m_answer(answer), m_previous(installDialogs(&m_dialogs))
{
    // The boxes wait in a loop of their own: the watch runs there.
    QObject::connect(&m_watch, &QTimer::timeout, [this] { answerShownBox(); });
    m_watch.start(5);
}

AnsweredQtBoxes::~AnsweredQtBoxes()
{
    installDialogs(m_previous);
}

void AnsweredQtBoxes::answerShownBox()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *message = qobject_cast<QMessageBox *>(modal)) {
        m_shown << asRead(*message->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        const bool yes = accepts(m_answer);
        // An accepting answer tries Ok, then Yes; a refusing one tries Cancel, then No. The first
        // button the box has is clicked, and a box with neither is rejected.
        for (const auto button :
             {yes ? QMessageBox::Ok : QMessageBox::Cancel, yes ? QMessageBox::Yes : QMessageBox::No})
            if (QAbstractButton *shown = message->button(button)) {
                shown->click();
                return;
            }
        message->reject();
    } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        // The input box's first QLabel child is taken as its prompt, and its field's current text
        // is kept before the box is accepted or rejected.
        m_shown << asRead(*input->findChild<QLabel *>());
        m_offered << input->textValue();
        if (accepts(m_answer))
            input->accept();
        else
            input->reject();
    }
}

} // namespace testing_support
