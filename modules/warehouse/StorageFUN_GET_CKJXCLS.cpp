/*
 * Sets up the running ledger on TStorageLedgerBase. The constant parameters turn on the document
 * key columns and give the kind codes per level, declareFields appends ten figures after the
 * base's keys, and groupTitle heads each figure by its position. The figures come straight from
 * the query, with no calculation here.
 */
#include "StorageFUN_GET_CKJXCLS.h"

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ClassRegistry.h"

namespace warehouse {

namespace {

const LedgerParams kRunningLedger = {
    "frmCKJXCLS",
    "仓库进销存期间流水账",
    true,
    "206-006-002",
    "206-006-001",
    {{"15", "A15", "仓库进销存流水账"},
     {"16", "A16", "仓库进销存流水账_颜色"},
     {"17", "A17", "仓库进销存流水账_尺码"},
     {"14", "A14", "仓库进销存流水账_颜色_尺码"}},
};

} // namespace

TfrmCKJXCLS::TfrmCKJXCLS() : TStorageLedgerBase(kRunningLedger) {}

TfrmCKJXCLS::~TfrmCKJXCLS() = default;

void TfrmCKJXCLS::declareFields(kv::DataSet& set, bool colour, bool size)
{
    TStorageLedgerBase::declareFields(set, colour, size);
    const struct {
        const char* name;
        const char* label;
    } figures[] = {{"StarSL", "数量"},      {"StarJE", "金额"}, {"AddSL", "数量"}, {"AddJE", "金额"},
                   {"AddBZJE", "标准金额"}, {"DelSL", "数量"},  {"DelJE", "金额"}, {"DelBzje", "标准金额"},
                   {"EndSL", "数量"},       {"EndJE", "金额"}};
    for (const auto& f : figures)
        set.addDataField(QString::fromLatin1(f.name), kv::FieldType::Float, 0, QString::fromUtf8(f.label));
}

// Positions follow the order of figures in declareFields: 1-2 are the Star fields, 3-5 the Add
// fields, 6-8 the Del fields and 9-10 the End fields. Changing one without the other puts figures
// under the wrong heading.
QString TfrmCKJXCLS::groupTitle(int position) const
{
    if (position <= 2)
        return QStringLiteral("期初");
    if (position <= 5)
        return QStringLiteral("期间收入");
    if (position <= 8)
        return QStringLiteral("期间发出");
    return QStringLiteral("期末");
}

KV_REGISTER_CLASS(TfrmCKJXCLS)

} // namespace warehouse
