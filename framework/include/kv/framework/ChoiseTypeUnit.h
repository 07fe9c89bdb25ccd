#pragma once

#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QPushButton;

// Asks for one value of a short list the caller supplies (a transfer type, ...): the caller sets
// the caption and the group's caption, clears the items, adds one per choice (name, code), shows it
// modally and on OK reads the chosen code. "确认" without a choice says "请选择<group caption>".
class TChoiseType : public kv::Form {
    Q_OBJECT
public:
    TChoiseType();
    ~TChoiseType() override;

    QGroupBox* RadioType = nullptr;   // two columns of choices
    QPushButton* RzBitBtn1 = nullptr; // 确认
    QPushButton* RzBitBtn2 = nullptr; // 取消

    void clearItems();
    void addItem(const QString& caption, const QString& value);
    int itemCount() const;
    int itemIndex() const; // -1 when none is chosen
    void setItemIndex(int index);
    QString itemValue() const; // the chosen item's value; empty when none

    void RzBitBtn1Click();
    void RzBitBtn2Click();

private:
    QButtonGroup* m_group = nullptr;
    QGridLayout* m_items = nullptr;
    QStringList m_values;
};

// The module's choice dialog, created at the first call and reused.
TChoiseType* ChoiseType();
