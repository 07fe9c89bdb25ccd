#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

#include "OnePress.h"

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class DBLookupCombo;
class ToolBar;
} // namespace kv

// "订货会基础信息设置": the order fairs with their life (check, stop, completion), the current fair, the
// imports from the related fair and the fair's settings on two pages, read-only here.
class TOrderBaseInfoSet : public kv::Form {
    Q_OBJECT
public:
    TOrderBaseInfoSet();
    ~TOrderBaseInfoSet() override;

    kv::DataSet* CDS_main;    // OrderClass
    kv::DataSet* CDS_def;     // OrderGMDefBillType
    kv::DataSet* CDS_related; // the stopped fairs
    kv::DataSet* CDS_DL;      // classes of the fair
    kv::DataSet* CDS_SP;      // products of the class
    kv::DataSet* CDS_GG1;     // colours of the product
    kv::DataSet* CDS_JXS;     // participants
    kv::DataSet* CDS_ZB;      // indexes of the participant
    kv::DataSet* CDS_Mix;     // product groups of the participant
    kv::DataSet* CDS_MixSP;   // products of the group
    kv::DataSet* MixNames;
    kv::DataSet* KuanXiang;
    kv::DataSet* PoDuan;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* btnChecked;
    QToolButton* btnStop;
    QToolButton* btnNoticeEnd;
    QToolButton* btnLocate;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1;
    kv::DBEdit* edtLBDM;
    kv::DBEdit* edtLBMC;
    kv::DBLookupCombo* cbGLLB;
    QCheckBox* chkFlag;
    QPushButton* btnImportBase;
    QPushButton* btnImportBills;
    QPushButton* btnReloadBase;
    // The pages' buttons.
    QPushButton* RzBitBtn4;  // 添加大类
    QPushButton* RzBitBtn5;  // 删除大类
    QPushButton* RzBitBtn8;  // 添加颜色
    QPushButton* RzBitBtn9;  // 删除颜色
    QPushButton* RzBitBtn6;  // 添加商品
    QPushButton* RzBitBtn7;  // 删除商品
    QPushButton* RzBitBtn10; // 添加经销商
    QPushButton* RzBitBtn11; // 删除经销商
    QPushButton* RzBitBtn14; // 生成验证码
    QPushButton* RzBitBtn12; // 添加/修改大类指标
    QPushButton* RzBitBtn13; // 删除大类指标
    QPushButton* RzBitBtn22; // 尺码数设置
    QPushButton* RzBitBtn15; // 商品简码、款向及波段设置
    QPushButton* RzBitBtn19; // 指标范围
    QPushButton* RzBitBtn20; // 款向设置
    QPushButton* RzBitBtn16; // 波段设置
    QPushButton* RzBitBtn17; // 添加商品组
    QPushButton* RzBitBtn18; // 删除商品组
    QPushButton* RzBitBtn21; // 商品组设置

    void ControlBtnState();
    void ControlComponentState();
    void SetLimit();

    void btnNewClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnCheckedClick();
    void btnStopClick();
    void btnNoticeEndClick();
    void btnrefreshClick();
    void importBaseClick();
    void importBillsClick();
    void reloadBaseClick();
    void addClassesClick();
    void removeClassClick();
    void addColoursClick();
    void removeColourClick();
    void addProductsClick();
    void removeProductClick();
    void addParticipantsClick();
    void removeParticipantClick();
    void generateCodesClick();
    void indexesClick();
    void removeIndexClick();
    void addGroupsClick();
    void removeGroupClick();
    void mixesClick();
    void sizeNumbersClick();
    void shortCodesClick();
    void indexRangesClick();
    void styleDirectionsClick();
    void wavesClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void loadList();
    void loadLookups();
    void loadDetails();
    void loadClasses();
    void loadParticipants();
    QPushButton* scopeButton(QWidget* page, QBoxLayout* row, const char* name, const char* caption,
                             void (TOrderBaseInfoSet::*action)());
    // True when the fair's orders hold a line that the condition on VW_OrderGoodsList a and SpList b
    // names.
    bool ordered(const QString& condition);
    bool fairChecked() const;
    void loadProducts();
    void loadColours();
    void loadParticipantSets();
    void loadGroupProducts();
    void rebuildRelated();
    void refreshControls();
    QString code() const;
    QString currentCode() const;
    // Sets the flag with its person and the server date on the selected fair and saves the list; a
    // refused save puts the row back and raises the text.
    void setFairFlag(const char* flag, const char* person, const char* time, const QString& refused);

    kv::DocumentKind m_kind;
    QString m_userName;
    bool m_suspended = false;
    QList<QPushButton*> m_pageButtons;
    OnePress m_press;
};
