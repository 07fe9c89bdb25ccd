/*
 * Lets the operator look up and reset the counter kept for one bill type in one warehouse. The
 * type and the warehouse code are joined into a single key; one button reads the counter stored
 * under it into the edit, another sends the edited number back under the same key. The three edits
 * hold all the input, and they are emptied whenever the form is shown.
 */
#include "NumMaintenanceUnit.h"

#include <limits>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "GetBillClassUnit.h"
#include "StorageSelUnitSingle.h"

namespace {

// The handler hangs on textEdited, which Qt emits for typing but not for setText, so replacing the
// text here does not call the handler again. The edit itself is the connection's context, so the
// lambda cannot outlive it.
QLineEdit* upperEdit(QLineEdit* edit, const char* name)
{
    edit->setObjectName(QString::fromLatin1(name));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        // setText puts the cursor at the end; without the saved position, a letter typed in the
        // middle of a code would throw the operator to its end.
        const int at = edit->cursorPosition();
        edit->setText(text.toUpper());
        edit->setCursorPosition(at);
    });
    return edit;
}

} // namespace

TNumMaintenance::TNumMaintenance()
{
    setObjectName(QStringLiteral("NumMaintenance"));
    setCaption(QStringLiteral("单据编号维护"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    cxTextEdit3 = upperEdit(new QLineEdit(this), "cxTextEdit3");
    cxTextEdit3->setReadOnly(true);
    btnTextEdit1 = new kv::ButtonEdit(this);
    btnTextEdit1->setObjectName(QStringLiteral("btnTextEdit1"));
    cxTextEdit2 = upperEdit(new QLineEdit(this), "cxTextEdit2");
    fields->addRow(QStringLiteral("单据类型"), cxTextEdit3);
    fields->addRow(QStringLiteral("仓库代码"), btnTextEdit1);
    fields->addRow(QStringLiteral("重设序号"), cxTextEdit2);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    RzBitBtn4 = kv::createButton(this, "RzBitBtn4", QStringLiteral("选择单据类型"));
    RzBitBtn3 = kv::createButton(this, "RzBitBtn3", QStringLiteral("获取当前序号"));
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));
    for (QPushButton* b : {RzBitBtn4, RzBitBtn3, RzBitBtn1, RzBitBtn2})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);

    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TNumMaintenance::RzBitBtn4Click);
    kv::connect(btnTextEdit1, &kv::ButtonEdit::buttonClicked, this, &TNumMaintenance::btn1PropertiesButtonClick);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TNumMaintenance::RzBitBtn3Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TNumMaintenance::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TNumMaintenance::RzBitBtn2Click);
}

void TNumMaintenance::doShow()
{
    cxTextEdit3->clear();
    btnTextEdit1->clear();
    cxTextEdit2->clear();
}

// Joined without a separator, type first: " AB " and "01" give "AB01". Reading and writing both
// take their key from here, so a change of format affects the two alike.
QString TNumMaintenance::counterKey() const { return cxTextEdit3->text().trimmed() + btnTextEdit1->text().trimmed(); }

void TNumMaintenance::RzBitBtn4Click()
{
    if (!GetBillClass)
        GetBillClass = new TGetBillClass(cxTextEdit3);
    GetBillClass->showModal();
}

void TNumMaintenance::btn1PropertiesButtonClick() { ShowStorageSelSingle(btnTextEdit1); }

void TNumMaintenance::RzBitBtn3Click()
{
    if (btnTextEdit1->text().trimmed().isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        // The key contains typed text, so it goes through quotedSql before it becomes part of the
        // statement.
        OpenServerQuery(QStringLiteral("select BillCount from BillList where BillID=") + quotedSql(counterKey()),
                        QString(), *CDS_Main);
    } catch (...) {
        // An empty text takes the wait message down. It has to happen on this path too, or the
        // message would stay up after a failed query; the exception then travels on and
        // cxTextEdit2 keeps its text.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    // No row for the key means no counter yet, shown as an empty edit rather than as 0.
    cxTextEdit2->setText(CDS_Main->isEmpty() ? QString() : CDS_Main->fieldByName(u"BillCount").asString());
}

void TNumMaintenance::RzBitBtn1Click()
{
    if (cxTextEdit3->text().trimmed().isEmpty() || cxTextEdit2->text().trimmed().isEmpty()
        || btnTextEdit1->text().trimmed().isEmpty())
        return;
    // toInt returns 0 for text that is no number, so only the flag tells "abc" from a real "0".
    // With the range check, 0 to 32767 pass and 32768 is refused before the cast to qint16 could
    // wrap it.
    bool number = false;
    const int count = cxTextEdit2->text().trimmed().toInt(&number);
    // The counter travels as a 16-bit integer.
    if (!number || count < 0 || count > std::numeric_limits<qint16>::max()) {
        kv::showError(QStringLiteral("单据编号维护失败."));
        return;
    }
    bool done = false;
    // An exception derived from std::exception and a false result end in the same error message.
    try {
        done = CallMaintenanceBillID(counterKey(), qint16(count), QString());
    } catch (const std::exception&) {
        done = false;
    }
    if (done)
        kv::showInformation(QStringLiteral("单据编号维护成功."));
    else
        kv::showError(QStringLiteral("单据编号维护失败."));
}

void TNumMaintenance::RzBitBtn2Click() { close(); }

void TNumMaintenance::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TNumMaintenance)
