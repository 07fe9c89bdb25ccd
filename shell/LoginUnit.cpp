/*
 * Shows the login form and takes the operator from the update check to a filled local cache. The
 * constructor builds the controls and runs FormCreate, which asks the update server for a newer
 * version and may hand over to KVUpdate and terminate. Otherwise LoginButtonClick has the server
 * check user and password, sets LoginUserCode and LoginDept, and starts DownloadCacheTables, which
 * finds this form through loginForm. Only a complete download gives mrOk, the result
 * RunClientShell needs to open the main window.
 */
#include "kv/shell/LoginUnit.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "kv/data/DataSet.h"
#include "kv/framework/DMServerUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/md5.h"
#include "kv/os/Program.h"
#include "kv/remote/Protocol.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/shell/LoginDDUnit.h"
#include "kv/shell/ResourceStrUnit.h"
#include "kv/widgets/ProgressBar.h"

namespace {

constexpr int LoginWidth = 698;
constexpr int LoginHeight = 368;
// Counts refused passwords only; connection, query and download errors do not add to it.
constexpr int RefusalsToEnd = 3;

TLogin* g_login = nullptr;

// Turns every letter that reaches the edit to upper case.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Reports Acceptable for whatever is typed, so nothing is rejected; the text is rewritten in
    // place, abc becoming ABC. The cursor is clamped in case the converted text is shorter.
    State validate(QString& input, int& pos) const override
    {
        input = input.toUpper();
        pos = std::min<int>(pos, int(input.size()));
        return Acceptable;
    }
};

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TLogin::TLogin()
{
    // Set first, so loginForm finds this form from here until the destructor clears it.
    g_login = this;
    setObjectName(QStringLiteral("Login"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCaption(kv::application().title());
    setFixedSize(LoginWidth, LoginHeight);

    EDTQD = makeEdit(this, "EDTQD", QRect(400, 150, 200, 24));
    EDTQD->setText(QStringLiteral("QD"));
    EDTQD->hide();
    edtUser = makeEdit(this, "edtUser", QRect(400, 180, 200, 24));
    edtUser->setValidator(new UpperCaseValidator(edtUser));
    edtPwd = makeEdit(this, "edtPwd", QRect(400, 215, 200, 24));
    edtPwd->setEchoMode(QLineEdit::Password);
    edtPwd->setValidator(new UpperCaseValidator(edtPwd));
    LoginButton = makeButton(this, "LoginButton", QStringLiteral("登录"), QRect(400, 260, 90, 28));
    CancelButton = makeButton(this, "CancelButton", QStringLiteral("取消"), QRect(510, 260, 90, 28));
    RzPbar = new kv::ProgressBar(this);
    RzPbar->setObjectName(QStringLiteral("RzPbar"));
    RzPbar->setRange(0, 100);
    RzPbar->setGeometry(20, 330, LoginWidth - 40, 16);
    RzPbar->hide();
    bsSkinStdLabel1 = new QLabel(this);
    bsSkinStdLabel1->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    bsSkinStdLabel1->setGeometry(20, 305, LoginWidth - 40, 20);
    Qry = new kv::DataSet(QStringLiteral("Qry"), this);

    // The filter sees Enter before the edit does, which lets it move the focus or start the login.
    for (QLineEdit* edit : {EDTQD, edtUser, edtPwd})
        edit->installEventFilter(this);
    kv::connect(LoginButton, &QPushButton::clicked, this, &TLogin::LoginButtonClick);
    kv::connect(CancelButton, &QPushButton::clicked, this, &TLogin::CancelButtonClick);

    kv::centreOnScreen(*this);

    // Comes last because it clears the edits built above.
    FormCreate();
}

TLogin::~TLogin()
{
    // The application object holds the connection as a component, so it is taken off that list
    // before it is deleted. The pointer is null if connecting failed or an update was due.
    if (m_updateConnection) {
        if (kv::Application* app = kv::Application::instance())
            app->removeComponent(m_updateConnection);
        delete m_updateConnection;
    }
    if (g_login == this)
        g_login = nullptr;
}

kv::RemoteConnection* TLogin::updateConnection() const { return m_updateConnection; }

TLogin* loginForm() { return g_login; }

// ---- Update check

void TLogin::FormCreate()
{
    if (ConnectUpdateServer()) {
        try {
            // KVUpdate.ini is written before the check, so it is in place by the time KVUpdate may
            // be started.
            const QString version = ReadInstalledVersion();
            WriteUpdateIni();
            // The update protocol's row: three texts.
            static constexpr const kv::ProtocolMethod& check = kv::updateProtocolMethod("CheckUpdateStatus");
            // Stops the build if the protocol row no longer takes the three texts passed below.
            static_assert(check.argKinds == "WWW");
            const auto text = [](const QString& s) { return kv::RemoteValue::fromText(s); };
            const kv::RemoteValue answer = m_updateConnection->invoke(
                kv::protocolMethodName(check), {text(version), text(m_customerId), text(m_softTypeCode)});
            bool ok = false;
            const bool updateDue = answer.toBoolean(&ok);
            // An answer that does not convert to a boolean counts as no update.
            if (ok && updateDue) {
                // The member is emptied first, so the destructor cannot delete this connection a
                // second time.
                kv::RemoteConnection* connection = std::exchange(m_updateConnection, nullptr);
                connection->close();
                kv::application().removeComponent(connection);
                delete connection;
                // Without an update client to start the login goes on in the installed version.
                if (kv::startProgram(kv::programFile(u"KVUpdate"))) {
                    kv::application().terminate();
                    return;
                }
            }
        } catch (...) {
            // A failed check only skips the update.
        }
    }
    LoginAttemptCount = 0;
    edtUser->clear();
    edtPwd->clear();
}

// On success the open connection is in m_updateConnection; on failure the user has been warned and
// the member is unchanged. It also reads m_customerId and m_softTypeCode, which FormCreate sends
// with the check.
bool TLogin::ConnectUpdateServer()
{
    const QString iniName = kv::programFile(u"data.ini");
    if (!QFileInfo::exists(iniName)) {
        kv::showWarning(QStringLiteral("更新配置错误，请重新配置！"));
        return false;
    }
    // Declared outside the try so that the handler can remove and delete a connection that failed
    // to open.
    kv::RemoteConnection* connection = nullptr;
    try {
        const kv::IniFile ini(iniName);
        const QString server =
            ini.readString(QStringLiteral("connect"), QStringLiteral("server"), QStringLiteral("127.0.0.1"));
        const QString guid =
            ini.readString(QStringLiteral("connect"), QStringLiteral("ServerGUID"), QString::fromUtf16(AppServerGUID));
        const QString name = ini.readString(QStringLiteral("connect"), QStringLiteral("ServerName"),
                                            QStringLiteral("KvSUService.KvSoftWareUpdateServer"));
        const QString port = ini.readString(QStringLiteral("connect"), QStringLiteral("port"), QStringLiteral("211"));
        m_customerId = ini.readString(QStringLiteral("SoftType"), QStringLiteral("CustomerID"), QStringLiteral("0"));
        m_softTypeCode =
            ini.readString(QStringLiteral("SoftType"), QStringLiteral("SoftTypeCode"), QStringLiteral("0"));
        bool portOk = false;
        // Blanks around the number are accepted, so " 211 " gives 211, while "21x" throws and ends
        // in the connection warning below.
        const int portNumber = port.trimmed().toInt(&portOk);
        if (!portOk)
            throw kv::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(port));

        connection = new kv::RemoteConnection();
        connection->setObjectName(QStringLiteral("UpdateSocket"));
        kv::application().addComponent(connection);
        connection->close();
        connection->setAddress(server);
        connection->setServerGuid(guid);
        connection->setServerName(name);
        connection->setPort(portNumber);
        connection->open();
    } catch (...) {
        const QString error = kv::Application::exceptionText(std::current_exception());
        if (connection) {
            kv::application().removeComponent(connection);
            delete connection;
        }
        kv::showWarning(QStringLiteral("更新服务器连接失败！请检查Data.ini配置或网络设置！") + error);
        return false;
    }
    // Assigned only after open returned, so the member does not refer to a connection that failed
    // to open.
    m_updateConnection = connection;
    return true;
}

// An empty version is reported as "0", so the server gets a value to compare even then.
QString TLogin::ReadInstalledVersion() const
{
    const kv::IniFile ini(kv::programFile(u"RTKV_Update.inf"));
    const QString version = ini.readString(QStringLiteral("Version"), QStringLiteral("Version"));
    return version.isEmpty() ? QStringLiteral("0") : version;
}

// Writes the application title, the same text RunClientShell announces as window title.
// RunClientShell has to set it before it creates this form.
void TLogin::WriteUpdateIni() const
{
    kv::IniFile ini(kv::programFile(u"KVUpdate.ini"));
    ini.writeString(QStringLiteral("connect"), QStringLiteral("exeName"), kv::application().title());
}

// ---- Keys and focus

void TLogin::doShow() { edtUser->setFocus(); }

// Enter goes from EDTQD to edtUser, on to edtPwd, and there starts the login. Returning true
// swallows the key; other keys and events take the normal way through the base class.
bool TLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == EDTQD) {
                edtUser->setFocus();
                return true;
            }
            if (watched == edtUser) {
                edtPwd->setFocus();
                return true;
            }
            if (watched == edtPwd) {
                // A disabled edit still passes its keys through this filter.
                if (!m_loggingIn)
                    kv::guard([this] { LoginButtonClick(); });
                return true;
            }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// ---- Login

void TLogin::setInputEnabled(bool enabled)
{
    for (QLineEdit* edit : {EDTQD, edtUser, edtPwd}) {
        edit->setReadOnly(!enabled);
        edit->setEnabled(enabled);
    }
    LoginButton->setVisible(enabled);
    CancelButton->setVisible(enabled);
}

// Each failed attempt ends here. Disabling the edits can take the focus away, so it goes to the
// password unless an enabled widget still has it.
void TLogin::restoreForm()
{
    m_loggingIn = false;
    setInputEnabled(true);
    if (!focusWidget() || !focusWidget()->isEnabled())
        edtPwd->setFocus();
}

void TLogin::LoginButtonClick()
{
    // The check and the download pump messages: input that arrives meanwhile starts nothing.
    if (m_loggingIn)
        return;
    // Set before the first remote call and cleared only by restoreForm, so each early return below
    // must call that first. After a successful login the form stays locked.
    m_loggingIn = true;
    setInputEnabled(false);
    ++LoginAttemptCount;
    // cacheTableSql builds its user queries from this global, so it must be set before the
    // download.
    LoginUserCode = edtUser->text().trimmed();

    // Created only if no component of this name is found, which lets a retry go on with the
    // existing one.
    if (!kv::findComponent(u"DMServer")) {
        try {
            new TDMServer(); // owned by the application object
        } catch (...) {
            kv::showError(QStringLiteral("远程连接失败，请重新连接..."));
            restoreForm();
            return;
        }
    }

    bsSkinStdLabel1->setText(QStringLiteral("正在验证用户身份...") + QString(14, u' '));
    // The same digest goes into the login query and, once accepted, to the data module; the typed
    // password goes to neither.
    const QString digest = PasswordDigest(edtPwd->text());
    QString groupId;
    try {
        OpenServerQuery(QStringLiteral("Exec st_CheckUserLoginNew ") + quotedSql(LoginUserCode) + QLatin1Char(',')
                            + quotedSql(digest) + QStringLiteral(",'/1','0'"),
                        QString(), *Qry);
        LoginDept = Qry->fieldByName(u"C_Dept").asString();
        groupId = Qry->fieldByName(u"GroupID").asString();
    } catch (...) {
        kv::showError(QStringLiteral("用户验证过程异常！"));
        restoreForm();
        return;
    }

    // A non-empty GroupID is what marks the login as accepted; an empty one is treated as a wrong
    // password.
    if (!groupId.isEmpty()) {
        if (kv::DataModule* module = kv::dataModule())
            module->setOperatorLogin(LoginUserCode, digest);
        RzPbar->show();
        if (DownloadCacheTables(QStringLiteral("1"))) {
            setModalResult(kv::mrOk);
            return;
        }
        // The login itself was accepted, so this is not counted as a refusal and the user can try
        // again.
        kv::showError(QStringLiteral("用户数据加载发生异常"));
        restoreForm();
        return;
    }

    kv::showWarning(QStringLiteral("密码错误请重新输入！"));
    restoreForm();
    // The first and second refusal only restore the form; the third frees the server module and
    // ends the program. Failed downloads in between do not reset the count.
    if (++m_refusedCount == RefusalsToEnd) {
        FreeDMServer();
        kv::application().terminate();
    }
}

void TLogin::CancelButtonClick()
{
    // Releases the server module that an earlier attempt may have created. RunClientShell then
    // returns without creating the main window.
    FreeDMServer();
    setModalResult(kv::mrCancel);
}
