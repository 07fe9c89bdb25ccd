/*
 * Provides the common body of the business-day dialogs, while the descendants supply what the
 * confirm button does. The constructor builds the widgets and clears the edits, showing the form
 * fills in the terminal code, and the descendants then read trimmed entries through the accessors.
 * Closing empties the slot that the constructor received by reference, so that pointer must
 * outlive the dialog.
 */
#include "kv/shell/PosBusinessDialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The parent must be the dialog itself, since its eventFilter receives the edit's key presses and
// moves the focus on Enter.
QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(parent);
    return edit;
}

} // namespace

// Only keeps the reference to the slot; it does not put the dialog into it.
TPosBusinessDayDialog::TPosBusinessDayDialog(const QString& name, const QString& caption, const QString& heading,
                                             QPointer<TPosBusinessDayDialog>& slot)
    : m_slot(slot)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    QLabel* title = makeLabel(this, "bsSkinStdLabel4", heading);
    QFont font = title->font();
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);

    bsSkinEdit1 = makeEdit(this, "bsSkinEdit1");
    bsSkinEdit1->setEnabled(false);
    bsSkinEdit2 = makeEdit(this, "bsSkinEdit2");
    bsSkinEdit3 = makeEdit(this, "bsSkinEdit3");
    bsSkinEdit3->setEchoMode(QLineEdit::Password); // masked with "*" by the style
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));

    auto* grid = new QGridLayout;
    grid->addWidget(makeLabel(this, "bsSkinStdLabel1", QStringLiteral("终 端 代  码")), 0, 0);
    grid->addWidget(bsSkinEdit1, 0, 1);
    grid->addWidget(makeLabel(this, "bsSkinStdLabel2", QStringLiteral("营业员代码")), 1, 0);
    grid->addWidget(bsSkinEdit2, 1, 1);
    grid->addWidget(makeLabel(this, "bsSkinStdLabel3", QStringLiteral("口            令")), 2, 0);
    grid->addWidget(bsSkinEdit3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(360, 220);

    // The call is virtual and happens only on a click, so it reaches the descendant's override
    // once construction is over.
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TPosBusinessDayDialog::RzBitBtn2Click);
    kv::guard([this] { FormCreate(); });
}

TPosBusinessDayDialog::~TPosBusinessDayDialog() = default;

void TPosBusinessDayDialog::FormCreate()
{
    bsSkinEdit1->clear();
    bsSkinEdit2->clear();
    bsSkinEdit3->clear();
}

void TPosBusinessDayDialog::doShow()
{
    kv::centreOnMainForm(*this);
    kv::MainWindow* main = kv::mainWindow();
    // Read at each show rather than at creation; without a main window the code stays empty.
    bsSkinEdit1->setText(main ? main->ChannelCode.trimmed() : QString());
    bsSkinEdit2->setFocus();
}

// Free leaves the deletion to the form. A QPointer becomes null only when its object is destroyed,
// so the slot is emptied here already, and only if it still holds this dialog and not another one.
void TPosBusinessDayDialog::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    if (m_slot == this)
        m_slot = nullptr;
}

// Handles both the main Enter key and the keypad's. Returning true consumes the key, so the edit
// never sees it; other events go on to the base class.
bool TPosBusinessDayDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == bsSkinEdit1) {
                bsSkinEdit2->setFocus();
                return true;
            }
            if (watched == bsSkinEdit2) {
                bsSkinEdit3->setFocus();
                return true;
            }
            if (watched == bsSkinEdit3) {
                // Enter in the password only moves the focus; confirming takes a separate press.
                RzBitBtn1->setFocus();
                return true;
            }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

void TPosBusinessDayDialog::RzBitBtn2Click() { close(); }

QString TPosBusinessDayDialog::terminalCode() const { return bsSkinEdit1->text().trimmed(); }

QString TPosBusinessDayDialog::clerkCode() const { return bsSkinEdit2->text().trimmed(); }

// Blanks around the password are dropped as well: " 12 " gives "12".
QString TPosBusinessDayDialog::password() const { return bsSkinEdit3->text().trimmed(); }
