/*
 * Builds a small modal form for a typed code and, apart from it, a function that tests such a code
 * against a stored digest. The form never calls the test: its buttons only set a modal result, so
 * mrOk alone does not mean that the code is right. The two meet through the text of Edit1, which
 * is public.
 */
#include "kv/shell/MonthEndPass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/framework/md5.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

// The digest of the delivered access code.
constexpr char DeliveredCodeDigest[] = "9ba6abae364ef81acd6ddeae6aea8d2e";

} // namespace

TFrmMonthEndPass::TFrmMonthEndPass()
{
    setObjectName(QStringLiteral("FrmMonthEndPass"));
    setCaption(QStringLiteral("月结密钥"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    Label1 = new QLabel(QStringLiteral("密钥"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Label1->setBuddy(Edit1);
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setButtonModalResult(btnOk, kv::mrOk);
    setButtonModalResult(btnCancel, kv::mrCancel);

    auto* layout = new QVBoxLayout(this);
    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(Edit1, 1);
    layout->addLayout(entry);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    setFixedSize(300, 110);
}

TFrmMonthEndPass::~TFrmMonthEndPass() = default;

bool MonthEndAccessCodeMatches(const QString& entry)
{
    // The file is read on each call and nothing is kept here between calls.
    QString kept = kv::IniFile(kv::programFile(u"Config.ini"))
                       .readString(QString::fromLatin1(MonthEndSection), QString::fromLatin1(MonthEndDigestKey))
                       .trimmed();
    // A key that is blank after trimming counts as missing.
    if (kept.isEmpty())
        kept = QString::fromLatin1(DeliveredCodeDigest);
    // An entry " ab1 " is digested as "AB1"; the hex digits may be stored in either case.
    return DigestToHex(DigestText(entry.trimmed().toUpper())).compare(kept, Qt::CaseInsensitive) == 0;
}
