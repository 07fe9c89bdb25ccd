#pragma once

#include <QStringList>

#include "BaseForm.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolBox;

// The condition editor "条件选择": the rule script with the known parameters in two groups and
// buttons for the operators; "确定" only after the script check passed on the unchanged text.
class TfrmMakeCondition : public TfrmBaseForm {
    Q_OBJECT
public:
    explicit TfrmMakeCondition(QWidget* parent = nullptr);

    // The script of a new template; "#value" stands for the kind code.
    static QString defaultScript();
    // The bytes a script takes in the server's column: GBK, each line break two.
    static int scriptBytes(const QString& script);
    static constexpr int MaxScriptBytes = 4900;

    QString script() const;
    void setScript(const QString& script);

    QToolBox* dxNavBar1;
    QListWidget* lbVipFields;
    QListWidget* lbPosFields;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnCheck;
    QCheckBox* chkShowStopped;

    // The parameters as loaded: codes and descriptions of the VIP fields and the data-set fields.
    QStringList VipCodes;
    QStringList VipNames;
    QStringList PosCodes;
    QStringList PosNames;
    bool Checked = false;

    void PlaceCaret();
    void LoadParameters(bool all);
    void ParameterItemClick(QListWidgetItem* item);
    void OperatorClick(const QString& caption);
    void btnCheckClick();
    void btnOKClick();

protected:
    void doShow() override;

private:
    void insertAfterSelection(const QString& text);
};
