/*
 * Sets up an editing grid over CDS_Main for the short code, style direction and wave of each
 * product. The constructor loads the product names itself from the cached SpList table, while the
 * caller supplies the KuanXiang and PoDuan rows that the other two lookups read. Choosing a name
 * in the grid changes the code behind it, and savedSet names CDS_Main as the set to save.
 */
#include "OrderSpSingleCodeSetUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

TOrderSpSingleCodeSet::TOrderSpSingleCodeSet()
    : TFairGridDialog({QStringLiteral("OrderSpSingleCodeSet"), QStringLiteral("订货商品简码设置"),
                       QStringLiteral("订货商品简码、款向、波段设置"), QStringLiteral("保存"), QStringLiteral("退出"),
                       true})
{
    // The three lookup sources are created first because the lookup fields of CDS_Main are bound
    // to them below.
    KuanXiang = new kv::DataSet(QStringLiteral("KuanXiang"), this);
    PoDuan = new kv::DataSet(QStringLiteral("PoDuan"), this);
    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    LoadCacheTable(*SpList, QStringLiteral("SpList"), QStringLiteral("SpList内存表加载"));
    // Shows a product's name by its ProductID; unlike the two lookups below it is not made
    // editable, and its grid column is read-only.
    CDS_Main->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 50, SpList,
                             QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    // The style direction and the wave are chosen by name; the choice sets the code.
    kv::Field style = CDS_Main->addLookupField(QStringLiteral("KXMC"), kv::FieldType::String, 30, KuanXiang,
                                               QStringLiteral("KXDM"), QStringLiteral("KXDM"), QStringLiteral("KXMC"));
    // KXMC shows the name that KuanXiang holds for the row's KXDM. If KuanXiang pairs 02 with one
    // name and 05 with another, a row with 02 shows the first, and choosing the second sets KXDM
    // to 05. PDMC works the same way with PDDM.
    style.setLookupEditable(true);
    kv::Field wave = CDS_Main->addLookupField(QStringLiteral("PDMC"), kv::FieldType::String, 30, PoDuan,
                                              QStringLiteral("PDDM"), QStringLiteral("PDDM"), QStringLiteral("PDMC"));
    wave.setLookupEditable(true);
    edtClassCode = addReadOnlyField("edtClassCode", QStringLiteral("订货大类代码"));
    edtClassName = addReadOnlyField("edtClassName", QStringLiteral("订货大类名称"));
    edtFair = addReadOnlyField("edtFair", QStringLiteral("订货类型名称"));
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90),
                                 true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140),
                                 true);
    DBGridEh1->addColumn(QStringLiteral("SPSingleCode"), QStringLiteral("商品简码"), 80);
    DBGridEh1->addColumn(QStringLiteral("KXMC"), QStringLiteral("所属款向"), 90);
    DBGridEh1->addColumn(QStringLiteral("PDMC"), QStringLiteral("所属波段"), 90);
    // The first list names the two read-only columns, SPSingleCode is the first column open to
    // typing, and the callback runs the same btnOkClick as the dialog's own confirmation.
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("ProductID"), QStringLiteral("ProductName")},
                                     QStringLiteral("SPSingleCode"),
                                     QStringLiteral("SPSingleCode"),
                                     [this] { btnOkClick(); }});
}

TOrderSpSingleCodeSet::~TOrderSpSingleCodeSet() = default;
