#pragma once

#include <QElapsedTimer>

#include "kv/rtl/Form.h"
#ifndef Q_MOC_RUN // moc does not read the standard concepts header
#include "kv/remote/RemoteValue.h"
#endif

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace kvupd {

class TUpgrader;

// The update client's window: two seconds after it shows it asks whether an update is due (unless
// started with an argument), waits until the client shell's window is gone, asks where the list lies
// and runs the update.
class TKVUpdateClient : public kv::Form {
    Q_OBJECT
public:
    explicit TKVUpdateClient(QWidget* parent = nullptr);
    ~TKVUpdateClient() override;

    QString AppFolder;
    QString IniFileName;
    QString ExeFile;
    QString ExeTitle;
    QString Version;
    QString CustomerID;
    QString SoftTypeCode;
    kv::RemoteValue UpdateListURL;
    kv::RemoteValue InfoNumber;
    QString FirstArgument; // the command line's first argument (any text skips the check)

    QWidget* Panel1;
    QLabel* Image1;
    QPlainTextEdit* MemoLog;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QWidget* Panel3;
    QPushButton* Button1;
    TUpgrader* Upgrader1;
    QTimer* Timer1;
    QTimer* Timer2;

    void Timer1Timer();
    void Timer2Timer();
    void Button1Click();
    void ReadUpdateConfig();
    void WriteUpdateLog(const QString& fileName, const QString& text) const;
    void Upgrader1Progress2(int SingleProgress, int MultiProgress, quint32 RemnantTime, quint32 Speed);
    void Upgrader1FileBegin(const QString& url, const QString& localfile, qint64 Size);

protected:
    void doShow() override; // FormShow

private:
    QElapsedTimer ProgressShown; // since the progress was last drawn
};

} // namespace kvupd
