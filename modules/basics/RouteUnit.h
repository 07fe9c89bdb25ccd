#pragma once

#include <QSet>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

#include "kv/codelist/CodeListUnit.h"

namespace kv {
class DBButtonEdit;
class DBLookupCombo;
} // namespace kv

// The channels: each names its parent channel (SJQD), its area and its class, with contact details.
class TRoute : public TCodeListForm {
    Q_OBJECT
public:
    TRoute();

    kv::DataSet* Route; // the cached tables
    kv::DataSet* Area;
    kv::DataSet* RouteClass;
    kv::DBButtonEdit* RZB1; // parent channel
    kv::DBButtonEdit* RZB2; // area
    kv::DBLookupCombo* cxDBLookupC1;
    // The find panel's ticked conditions in place of the frame's choice.
    QCheckBox* CheckBox1; // 上级渠道
    QComboBox* LookupRoute;
    QCheckBox* CheckBox2; // 区域
    QComboBox* LookupArea;
    QCheckBox* CheckBox3; // 渠道类别
    QComboBox* LookupClass;
    QCheckBox* CheckBox4; // 渠道代码
    QLineEdit* Edit1;
    QCheckBox* CheckBox5; // 渠道名称
    QLineEdit* Edit2;
    QPushButton* RzBitBtn2; // 取消

    void RZB1ButtonClick();
    void RZB2ButtonClick();

    // The channel and every channel below it, by the parents in the last loaded list.
    QSet<QString> channelAndDescendants(const QString& code);

protected:
    void checkFields() override;
    bool findCondition(QString& where) override;

private:
    void buildFindPanel();
    void chooseCode(const QString& caption, const QString& sql, const QString& field, const QSet<QString>& left,
                    bool withErrorText);
};
