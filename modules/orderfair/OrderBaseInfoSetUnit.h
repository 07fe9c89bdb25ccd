#pragma once

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

#include "OnePress.h"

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
    OnePress m_press;
};
