#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// What the module's callers share with the filter dialog: the fields the operator may filter on
// (field name, caption), how many of them the caller put there, and the expression it returns.
extern QList<QPair<QString, QString>> FilterFieldList;
extern qint16 FilterFieldCount;
extern QString CustomFilterText;

// The filter dialog of list and statistics grids: builds one condition per line ("添加"), joined by
// "并且" or "或则", and answers the lines as CustomFilterText ("过滤"). It checks nothing: an invalid
// expression fails when the caller gives it to its data set.
class TFormFilterUnit : public kv::Form {
    Q_OBJECT
public:
    TFormFilterUnit();
    ~TFormFilterUnit() override;

    QComboBox* cbbFieldName = nullptr;
    QComboBox* cbbOperator = nullptr;
    QLineEdit* cxValues = nullptr;
    QRadioButton* RBAND = nullptr;
    QRadioButton* RBOR = nullptr;
    QPushButton* rzbtnsave = nullptr;
    QPushButton* rzbtClear = nullptr;
    QPlainTextEdit* mmoFilterStr = nullptr;
    QPushButton* rzbtOK = nullptr;
    QPushButton* rzbtcancel = nullptr;

    void rzbtnsaveClick();
    void rzbtClearClick();
    void RBANDClick();
    void rzbtOKClick();
    void rzbtcancelClick();

protected:
    void doShow() override; // FormShow

private:
    void setInputsEnabled(bool enabled);
    void resetConnectives(bool enabled);
    QStringList m_lines; // the memo's lines
};

// The module's filter dialog, created at the first call and reused.
TFormFilterUnit* FormFilterUnit();
