#pragma once

#include <QList>
#include <QStringList>

#include "BaseForm.h"

class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The script check "语法检查": a test value for each listed parameter the script names, the script
// with the values put in, and its syntax check; closes with OK when the check passes.
class TfrmMakeCheck : public TfrmBaseForm {
    Q_OBJECT
public:
    TfrmMakeCheck(const QString& script, const QStringList& vipCodes, const QStringList& vipNames,
                  const QStringList& posCodes, const QStringList& posNames, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; // 原始字符
    QPlainTextEdit* Memo2; // 测试字符
    QWidget* Panel1;       // the test values
    QPushButton* btnCheck;
    QPushButton* btnCancel;

    // The test value fields in the order made, each holding its parameter code as placeholder.
    QList<QLineEdit*> TestEdits;

    void BuildTestInputs();
    void RebuildTestText();
    void btnCheckClick();

protected:
    void doShow() override;

private:
    void addTestRow(const QString& code, const QString& name, bool hintOnHover);

    QString m_script;
    QStringList m_vipCodes;
    QStringList m_vipNames;
    QStringList m_posCodes;
    QStringList m_posNames;
    QGridLayout* m_rows = nullptr;
};
