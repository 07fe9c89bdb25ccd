#pragma once

#include <QPointer>
#include <QString>

#include "kv/docsearch/DocSearchUnit.h"

class QGroupBox;
class QLineEdit;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

// The terminal bill search: sales or return bills by number, linked number, shop, dates and
// acceptance, the chosen ones loaded into the list of the bill window that opened it.
class TPosSearch : public TDocSearchForm {
    Q_OBJECT
public:
    TPosSearch();
    ~TPosSearch() override;

    QString ShopFilter; // " and DM1 ..." of the chosen shops, or empty

    QLineEdit* cxTextEdit1 = nullptr;        // number
    QLineEdit* cxTextEdit2 = nullptr;        // linked number
    kv::ButtonEdit* cxButtonEdit1 = nullptr; // shops
    kv::ButtonEdit* cxButtonEdit2 = nullptr; // date from
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // date to
    QGroupBox* cxRadioGroup1 = nullptr;      // accepted

    kv::DataSet* Cds_Main = nullptr;
    kv::DataSet* Route = nullptr;
    kv::DataSet* StorageList = nullptr;

    void RzBitBtn1Click() override;
    void N1Click() override;
    void N2Click() override;
    void cxButtonEdit1PropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void loadChosen();
};

// What the bill window opening the search sets: its kind's name, the select of its header table and
// its header set.
extern QString PosSearchOwner;
extern QString PosSearchSQL;
extern QPointer<kv::DataSet> PosSearchTarget;
// The open search, serving one bill kind at a time.
extern TDocSearchInstance<TPosSearch> PosSearchForm;
