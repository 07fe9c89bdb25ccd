#include "UpdateOPPassUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace {

QLineEdit* passwordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

TUpdateOpPassFrm::TUpdateOpPassFrm()
{
    setObjectName(QStringLiteral("UpdateOpPassFrm"));
    setCaption(QStringLiteral("修改操作员口令"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    LabeledEdit2 = passwordEdit(this, "LabeledEdit2");
    LabeledEdit3 = passwordEdit(this, "LabeledEdit3");
    LabeledEdit4 = passwordEdit(this, "LabeledEdit4");
    fields->addRow(QStringLiteral("旧密码："), LabeledEdit2);
    fields->addRow(QStringLiteral("新密码："), LabeledEdit3);
    fields->addRow(QStringLiteral("确认新密码："), LabeledEdit4);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("确定"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("关闭"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    cds_main = new kv::DataSet(QStringLiteral("cds_main"), this);
    setFixedSize(sizeHint());

    for (QWidget* w : {static_cast<QWidget*>(LabeledEdit2), static_cast<QWidget*>(LabeledEdit3),
                       static_cast<QWidget*>(LabeledEdit4), static_cast<QWidget*>(RzBitBtn1)})
        w->installEventFilter(this);
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn2Click(); }); });
}

QString TUpdateOpPassFrm::operatorCode() const
{
    kv::MainWindow* main = kv::mainWindow();
    return main ? main->UserCode.trimmed() : QString();
}

void TUpdateOpPassFrm::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TUpdateOpPassFrm::FormShow()
{
    LabeledEdit2->clear();
    LabeledEdit3->clear();
    LabeledEdit4->clear();
    OpenServerQuery(QStringLiteral("SELECT Top 1 PWD FROM UserList WHERE ULDM=") + quotedSql(operatorCode()), QString(),
                    *cds_main);
    m_storedDigest = cds_main->fieldByName(u"PWD").asString().trimmed();
    const bool asked = m_storedDigest != PasswordDigest(QString());
    LabeledEdit2->setVisible(asked);
    if (QWidget* label = qobject_cast<QFormLayout*>(layout()->itemAt(0)->layout())->labelForField(LabeledEdit2))
        label->setVisible(asked);
    if (asked)
        LabeledEdit2->setFocus();
    else
        LabeledEdit3->setFocus();
}

void TUpdateOpPassFrm::RzBitBtn1Click()
{
    if (LabeledEdit2->isVisibleTo(this) && PasswordDigest(LabeledEdit2->text()) != m_storedDigest) {
        kv::showWarning(QStringLiteral("旧密码输入错误！"));
        LabeledEdit2->setFocus();
        return;
    }
    if (LabeledEdit3->text().trimmed() != LabeledEdit4->text().trimmed()) {
        kv::showWarning(QStringLiteral("两次密码输入不一致！"));
        LabeledEdit3->setFocus();
        return;
    }
    const QString digest = PasswordDigest(LabeledEdit3->text());
    const QString code = operatorCode();
    if (!CallUpDateTableSTR(QStringLiteral("Update UserList set PWD = ") + quotedSql(digest)
                                + QStringLiteral(" where  ULDM =") + quotedSql(code),
                            QStringLiteral("0")))
        return;
    // The connections opened from now on log in with the new password.
    if (kv::DataModule* module = kv::dataModule())
        if (module->operatorCode().compare(code, Qt::CaseInsensitive) == 0)
            module->setOperatorLogin(module->operatorCode(), digest);
    kv::showInformation(QStringLiteral("密码已经修改，请牢记！"));
    FormShow();
}

void TUpdateOpPassFrm::RzBitBtn2Click() { close(); }

void TUpdateOpPassFrm::doClose(kv::CloseAction& action)
{
    cds_main->close();
    action = kv::CloseAction::Free;
}

bool TUpdateOpPassFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == LabeledEdit2)
                LabeledEdit3->setFocus();
            else if (watched == LabeledEdit3)
                LabeledEdit4->setFocus();
            else if (watched == LabeledEdit4)
                RzBitBtn1->click();
            else if (watched == RzBitBtn1)
                LabeledEdit2->setFocus();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TUpdateOpPassFrm)
