/*
 * Runs the login form, whose widgets are built in code and whose work is done by imgLoginClick. A
 * press hides the edits, creates the server module if there is none, checks the operator on its
 * connection and then loads the cache tables through TDataPersistent. Success sets the modal
 * result to OK, while a handled failure shows a message and calls restoreForm for another try. The
 * module is kept in a file-level pointer and outlives the form, so a later attempt uses the same
 * one.
 */
#include "LoginUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/md5.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ProgressBar.h"

#include "DMServerUnit.h"
#include "DataPersistentUnit.h"

namespace BasicsPack {

namespace {
QPointer<TDMServer> g_dmServer;
}

TLogin::TLogin(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("Login"));
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    layout->addWidget(Image1);
    showPicture(QStringLiteral("logo.jpg"));
    edtQD = new QLineEdit(this);
    edtQD->setObjectName(QStringLiteral("edtQD"));
    edtUser = new QLineEdit(this);
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtPwd = new QLineEdit(this);
    edtPwd->setObjectName(QStringLiteral("edtPwd"));
    edtPwd->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {edtQD, edtUser, edtPwd})
        layout->addWidget(edit);
    connect(edtQD, &QLineEdit::returnPressed, edtUser, [this] { edtUser->setFocus(); });
    connect(edtUser, &QLineEdit::returnPressed, edtPwd, [this] { edtPwd->setFocus(); });
    // Enter in the password edit starts the same handler as the login button.
    connect(edtPwd, &QLineEdit::returnPressed, this, &TLogin::imgLoginClick);
    RzPbar = new kv::ProgressBar(this);
    RzPbar->setObjectName(QStringLiteral("RzPbar"));
    layout->addWidget(RzPbar);
    imgLogin = new QPushButton(QStringLiteral("登录"), this);
    imgLogin->setObjectName(QStringLiteral("imgLogin"));
    imgCancel = new QPushButton(QStringLiteral("取消"), this);
    imgCancel->setObjectName(QStringLiteral("imgCancel"));
    layout->addWidget(imgLogin);
    layout->addWidget(imgCancel);
    connect(imgLogin, &QPushButton::clicked, this, &TLogin::imgLoginClick);
    setButtonModalResult(imgCancel, kv::mrCancel);
    CDS_temp = new kv::DataSet(QStringLiteral("CDS_temp"), this);

    m_persistent = new TDataPersistent;
    m_persistent->_AddRef();
    m_persistent->setLoginParts(CDS_temp, RzPbar);
    edtQD->setFocus();
}

// The body runs before Qt deletes the child widgets, so the data set and progress bar passed to
// setLoginParts still exist at this point.
TLogin::~TLogin() { m_persistent->_Release(); }

TDMServer* TLogin::dataModule() const { return g_dmServer; }

void TLogin::showPicture(const QString& name)
{
    const QPixmap picture(kv::programDir() + QStringLiteral("/Image/") + name);
    Image1->setPixmap(picture);
}

// Undoes what imgLoginClick changed before its checks. The edits were hidden but not cleared, so
// the typed text is still there for correction.
void TLogin::restoreForm()
{
    for (QLineEdit* edit : {edtQD, edtUser, edtPwd})
        edit->show();
    imgLogin->setEnabled(true);
    imgCancel->setEnabled(true);
    showPicture(QStringLiteral("logo.jpg"));
    m_busy = false;
}

// LoadBaseData processes events while it works, so this handler can be entered again before it has
// finished; m_busy stops that.
void TLogin::imgLoginClick()
{
    if (m_busy)
        return; // a press while the load runs
    m_busy = true;
    for (QLineEdit* edit : {edtQD, edtUser, edtPwd})
        edit->hide();
    imgLogin->setEnabled(false);
    imgCancel->setEnabled(false);
    showPicture(QStringLiteral("wait.bmp"));
    if (!g_dmServer) {
        auto* module = new TDMServer;
        QObject::connect(kv::Application::instance(), &QObject::destroyed, module, [module] { delete module; });
        g_dmServer = module;
    }
    // The operator check on the connection the load then uses: every call needs a logged-in one.
    const QString code = edtUser->text().trimmed();
    if (code.isEmpty()) {
        kv::showWarning(QStringLiteral("密码错误请重新输入！"));
        restoreForm();
        return;
    }
    // PresentOperatorLogin is handed just the socket, so the code and the password digest have to
    // be on the module before it is called.
    g_dmServer->setOperatorLogin(code, PasswordDigest(edtPwd->text()));
    try {
        PresentOperatorLogin(*g_dmServer->Socket);
    } catch (const kv::Exception& e) {
        // Drop the refused operator, so the module does not keep a login that failed.
        g_dmServer->setOperatorLogin(QString(), QString());
        // The kind of failure is told by the message text: 登录失败 means the operator was refused,
        // anything else is reported as a connection error with its details.
        if (e.message().contains(QStringLiteral("登录失败")))
            kv::showWarning(QStringLiteral("密码错误请重新输入！"));
        else
            kv::showError(QStringLiteral("远程服务器连接错误！") + e.message());
        restoreForm();
        return;
    }
    try {
        m_persistent->LoadBaseData();
    } catch (const kv::Exception& e) {
        kv::showError(e.message());
        restoreForm();
        return;
    }
    // The form is not restored here: m_busy stays set and the edits stay hidden, so one instance
    // serves one successful login.
    setModalResult(kv::mrOk);
}

} // namespace BasicsPack
