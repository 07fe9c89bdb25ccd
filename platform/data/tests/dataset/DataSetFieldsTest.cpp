#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kv/data/DataSetModel.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSetFixture.h"

using namespace kvtest;
using kv::FieldType;

namespace {

// Colour table of a lookup: GGDM code, GGMC name.
std::shared_ptr<kv::RecordSet> colours()
{
    return makeRows({col("GGDM", FieldType::String, 6), col("GGMC", FieldType::String, 30),
                     col("Rate", FieldType::Float), col("Flag", FieldType::Boolean)},
                    {{"P100", "红色", 1.5, true}, {"P200", "蓝色", 2.5, false}, {"P300", "绿色", 3.5, true}});
}

// The eight kinds of field a form adds at run time, each read back.
TEST(DataSetFields, TheEightKindsOfAddedField)
{
    kv::DataSet look("SpProperty1");
    look.open(colours());
    kv::DataSet ds("Cds_Main");
    ds.addLookupField("spsx1", FieldType::String, 30, &look, "ProductID", "GGDM", "GGMC", "属性一"); // 0
    ds.addLookupField("rate", FieldType::Float, 0, &look, "ProductID", "GGDM", "Rate");              // 1
    ds.addLookupField("flag", FieldType::Boolean, 0, &look, "ProductID", "GGDM", "Flag");            // 2
    ds.addCalcField("Twice", FieldType::Int32);                                                      // 3
    ds.addCalcField("Amount", FieldType::Float, 0, true);                                            // 4
    ds.addCalcField("Big", FieldType::Boolean, 0, true);                                             // 5
    ds.addCalcField("Memo", FieldType::String, 0, true);                                             // 6
    ds.setOnCalcFields([](kv::DataSet& s) {
        s.fieldByName("Twice").setInteger(s.fieldByName("SL").asInteger() * 2);
        s.fieldByName("Amount").setFloat(s.fieldByName("SL").asInteger() * s.fieldByName("Price").asFloat());
        s.fieldByName("Big").setBoolean(s.fieldByName("SL").asInteger() > 4);
    });
    ds.open(lines()); // no declared data fields: every column, plus the added ones (kind 7 is a plain data field)
    EXPECT_EQ(ds.fieldNames(), "DJBH;ProductID;SL;Price;Checked;ModelID;Name;spsx1;rate;flag;Twice;Amount;Big;Memo");
    EXPECT_EQ(ds.fieldByName("spsx1").asString(), "红色");
    EXPECT_EQ(ds.fieldByName("spsx1").displayLabel(), "属性一");
    EXPECT_DOUBLE_EQ(ds.fieldByName("rate").asFloat(), 1.5);
    EXPECT_TRUE(ds.fieldByName("flag").asBoolean());
    EXPECT_EQ(ds.fieldByName("Twice").asInteger(), 10);
    EXPECT_DOUBLE_EQ(ds.fieldByName("Amount").asFloat(), 52.5);
    EXPECT_TRUE(ds.fieldByName("Big").asBoolean());
    EXPECT_TRUE(ds.fieldByName("Memo").isNull());
    ds.next(); // p200: the lookup ignores letter case as the server does
    EXPECT_EQ(ds.fieldByName("spsx1").asString(), "蓝色");
    EXPECT_FALSE(ds.fieldByName("flag").asBoolean());
    ds.next(); // "P300 " with a trailing blank
    EXPECT_EQ(ds.fieldByName("spsx1").asString(), "绿色");
    ds.next(); // Q400: no colour
    EXPECT_TRUE(ds.fieldByName("spsx1").isNull());
    EXPECT_EQ(ds.fieldByName("rate").asFloat(), 0);

    // Lookups follow the key while editing and the lookup set's changes.
    ds.edit();
    ds.fieldByName("ProductID").setString("P100");
    EXPECT_EQ(ds.fieldByName("spsx1").asString(), "红色");
    EXPECT_EQ(ds.fieldByName("Twice").asInteger(), 0);
    ds.fieldByName("SL").setInteger(4);
    EXPECT_EQ(ds.fieldByName("Twice").asInteger(), 8); // calculated again after the change
    ds.post();
    look.first();
    look.edit();
    look.fieldByName("GGMC").setString("大红");
    look.post();
    EXPECT_EQ(ds.fieldByName("spsx1").asString(), "大红");
    // Calculated and lookup fields are not written by forms.
    ds.edit();
    EXPECT_THROW(ds.fieldByName("spsx1").setString("x"), kv::EDatabaseError);
    EXPECT_THROW(ds.fieldByName("Twice").setInteger(1), kv::EDatabaseError);
    ds.fieldByName("Memo").setString("note"); // internally calculated: kept with the row
    ds.post();
    EXPECT_EQ(ds.fieldByName("Memo").asString(), "note");
    ds.first();
    EXPECT_TRUE(ds.fieldByName("Memo").isNull());
    ds.setRecNo(3);
    EXPECT_EQ(ds.fieldByName("Memo").asString(), "note");
    EXPECT_EQ(ds.recordSet()->columnCount(), 7); // nothing of them reaches the record set
    EXPECT_EQ(ds.changePacket().columnCount(), 7);
}

TEST(DataSetFields, DefinitionsSurviveReopenAndMissingColumnsAreNamed)
{
    kv::DataSet ds;
    kv::FieldDef code;
    code.name = "DJBH";
    code.displayLabel = "单据编号";
    code.displayFormat = "";
    ds.addField(code);
    ds.addDataField("SL", FieldType::Int32, 0, "数量");
    EXPECT_EQ(ds.fieldCount(), 2); // declared fields exist while closed
    EXPECT_THROW(ds.addDataField("sl", FieldType::Int32), kv::EDatabaseError);
    ds.open(lines());
    EXPECT_EQ(ds.fieldNames(), "DJBH;SL"); // exactly the declared ones
    EXPECT_FALSE(ds.findField("Price").isValid());
    ds.fieldByName("SL").setVisible(false);
    ds.close();
    ds.open(lines());
    EXPECT_EQ(ds.fieldByName("DJBH").displayLabel(), "单据编号");
    EXPECT_EQ(ds.fieldByName("SL").displayLabel(), "数量");
    EXPECT_FALSE(ds.fieldByName("SL").visible());
    EXPECT_EQ(ds.fieldByName("SL").type(), FieldType::Int32);
    EXPECT_THROW(ds.addDataField("More", FieldType::String), kv::EDatabaseError); // not while open
    ds.addCalcField("Calc", FieldType::Int32);                                    // other kinds may join an open set
    EXPECT_EQ(ds.fieldNames(), "DJBH;SL;Calc");
}

TEST(DataSetFields, MissingColumnIsAnErrorNamingIt)
{
    kv::DataSet ds;
    ds.addDataField("DJBH", FieldType::String);
    ds.addDataField("GoneColumn", FieldType::String);
    try {
        ds.open(lines());
        FAIL();
    } catch (const kv::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("GoneColumn"));
    }
    EXPECT_FALSE(ds.isActive());
    EXPECT_THROW(ds.fieldByName("DJBH").asString(), kv::EDatabaseError); // closed
}

TEST(DataSetFields, CloneCursorSeesTheSameRows)
{
    kv::DataSet ds;
    ds.addCalcField("Twice", FieldType::Int32);
    ds.setOnCalcFields([](kv::DataSet& s) { s.fieldByName("Twice").setInteger(s.fieldByName("SL").asInteger() * 2); });
    ds.open(lines());
    ds.setSort("SL");
    kv::DataSet clone;
    clone.cloneCursor(ds);
    EXPECT_EQ(clone.recordSet(), ds.recordSet());
    EXPECT_EQ(column(clone, "DJBH"), "A1,A2,A3,A4,A5");   // own order and position
    EXPECT_EQ(clone.fieldByName("Twice").isNull(), true); // its own handlers
    clone.setFilter("SL>4");
    clone.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 5);

    clone.locate("DJBH", "A3");
    clone.edit();
    clone.fieldByName("SL").setInteger(1);
    clone.post();
    EXPECT_EQ(column(ds, "SL"), "0,1,3,5,8");
    EXPECT_EQ(column(clone, "DJBH"), "A1,A5");
    ds.append();
    ds.fieldByName("DJBH").setString("A6");
    ds.fieldByName("SL").setInteger(20);
    ds.post();
    EXPECT_EQ(column(clone, "DJBH"), "A1,A5,A6");
    clone.first();
    clone.deleteRecord();
    EXPECT_EQ(column(ds, "DJBH"), "A4,A3,A2,A5,A6");
    ds.cancelChanges(); // A3 back to 12, A1 back, A6 gone: in both cursors
    EXPECT_EQ(column(clone, "DJBH"), "A1,A3,A5");
    EXPECT_EQ(column(ds, "DJBH"), "A4,A2,A1,A5,A3");
    kv::DataSet settings;
    settings.cloneCursor(clone, true);
    EXPECT_EQ(column(settings, "DJBH"), "A1,A3,A5");
}

TEST(DataSetFields, AggregatesFollowTheFilterAndEdits)
{
    kv::DataSet ds;
    ds.open(lines());
    EXPECT_DOUBLE_EQ(ds.sum(u"SL"), 28);
    EXPECT_EQ(ds.count(u"Price"), 4);
    EXPECT_EQ(ds.max(u"SL").toInt(), 12);
    EXPECT_EQ(ds.min(u"Price").toDouble(), 1.0);
    EXPECT_EQ(ds.max(u"Name").toString(), "上海");
    ds.setFilter("Checked='1'");
    ds.setFiltered(true);
    EXPECT_DOUBLE_EQ(ds.sum(u"SL"), 13);
    EXPECT_EQ(ds.count(u"DJBH"), 2);
    EXPECT_EQ(ds.max(u"SL").toInt(), 8);
    ds.edit();
    ds.fieldByName("SL").setInteger(100); // the row being edited counts as typed
    EXPECT_DOUBLE_EQ(ds.sum(u"SL"), 108);
    ds.cancel();
    ds.setFilter("SL>1000");
    EXPECT_DOUBLE_EQ(ds.sum(u"SL"), 0);
    EXPECT_TRUE(ds.max(u"SL").isNull());
    EXPECT_THROW(ds.sum(u"Nope"), kv::EDatabaseError);
}

// Sums of every kind of number column, with NULLs, a row being inserted amid the others and one
// being edited: each value as the field reads it.
TEST(DataSetFields, SumReadsEachKindOfColumnAsItsFieldDoes)
{
    using kv::FieldType;
    kv::DataSet ds;
    ds.open(kvtest::makeRows({kvtest::col("D", FieldType::Decimal, 0, 18, 2), kvtest::col("C", FieldType::Currency),
                              kvtest::col("F", FieldType::Float), kvtest::col("I", FieldType::Int64),
                              kvtest::col("T", FieldType::String, 10)},
                             {
                                 {1.25, 0.5, 0.1, 3, " 2.5"},
                                 {QVariant(), 1.0001, QVariant(), QVariant(), QVariant()},
                                 {-3.5, -2, 0.2, -1, "x"},
                             }));
    const auto sums = [&ds] {
        QStringList texts;
        for (const char* f : {"D", "C", "F", "I", "T"})
            texts << QString::number(ds.sum(QString::fromLatin1(f)), 'g', 10);
        return texts.join(u' ');
    };
    EXPECT_EQ(sums(), "-2.25 -0.4999 0.3 2 2.5");
    ds.setRecNo(1);
    ds.insert();
    ds.fieldByName("D").setFloat(10);
    ds.fieldByName("T").setString("1");
    EXPECT_EQ(sums(), "7.75 -0.4999 0.3 2 3.5");
    ds.post();
    ds.last();
    ds.edit();
    ds.fieldByName("D").setFloat(0);
    ds.fieldByName("F").clear();
    EXPECT_EQ(sums(), "11.25 -0.4999 0.1 2 3.5");
}

TEST(DataSetFields, BookmarksAndControls)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.setRecNo(3);
    const kv::Bookmark b = ds.bookmark();
    ds.setSort("SL");
    EXPECT_TRUE(ds.bookmarkValid(b));
    ds.first();
    ds.gotoBookmark(b);
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A4");
    EXPECT_EQ(ds.recNoOf(b), 0);
    EXPECT_EQ(ds.recNoOf(ds.bookmarkAt(4)), 4);
    EXPECT_EQ(ds.bookmarkAt(4), ds.bookmarkAt(4));
    EXPECT_FALSE(ds.bookmarkAt(5).valid);
    ds.setFilter("SL>0");
    ds.setFiltered(true);
    EXPECT_FALSE(ds.bookmarkValid(b)); // filtered out
    EXPECT_EQ(ds.recNoOf(b), -1);
    EXPECT_THROW(ds.gotoBookmark(b), kv::EDatabaseError);
    ds.setFiltered(false);
    ds.gotoBookmark(b);
    ds.deleteRecord();
    EXPECT_FALSE(ds.bookmarkValid(b));
    EXPECT_FALSE(ds.bookmarkValid(kv::Bookmark{}));

    QSignalSpy reset(&ds, &kv::DataSet::dataSetChanged);
    QSignalSpy moved(&ds, &kv::DataSet::currentChanged);
    QSignalSpy changed(&ds, &kv::DataSet::recordChanged);
    ds.disableControls();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.fieldByName("SL").setInteger(ds.fieldByName("SL").asInteger() + 1);
        ds.post();
    }
    ds.enableControls();
    EXPECT_EQ(reset.count() + moved.count() + changed.count(), 0); // still disabled once
    ds.enableControls();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(column(ds, "SL"), "4,6,9,13"); // A4 was deleted
    ds.next();
    EXPECT_EQ(moved.count(), 1); // at the end already: no move
    ds.prior();
    EXPECT_EQ(moved.count(), 2);
}

TEST(DataSetFields, CopiesBetweenSets)
{
    kv::DataSet source;
    source.open(lines());
    source.setFilter("SL>4");
    source.setFiltered(true);

    // All columns: structure and visible rows, nothing pending.
    kv::DataSet all;
    all.loadFrom(source);
    EXPECT_EQ(all.fieldNames(), source.fieldNames());
    EXPECT_EQ(column(all, "DJBH"), "A1,A3,A5");
    EXPECT_EQ(all.pendingCount(), 0);

    // Into its own columns: by name, columns the source lacks stay empty.
    kv::DataSet own;
    own.addDataField("djbh", FieldType::String, 20);
    own.addDataField("Extra", FieldType::String, 10);
    own.addDataField("SL", FieldType::Float);
    own.createDataSet();
    own.appendRows(source, kv::RowStatus::Unchanged);
    EXPECT_EQ(column(own, "DJBH"), "A1,A3,A5");
    EXPECT_EQ(column(own, "SL"), "5,12,8");
    EXPECT_EQ(own.count(u"Extra"), 0);
    own.appendRows(source);
    EXPECT_EQ(own.recordCount(), 6);
    EXPECT_EQ(own.pendingCount(), 3); // appended as new rows by default

    kv::DataSet shape;
    shape.copyStructure(source);
    EXPECT_FALSE(shape.isActive());
    shape.createDataSet();
    EXPECT_EQ(shape.fieldNames(), source.fieldNames());
    EXPECT_TRUE(shape.isEmpty());
    own.emptyDataSet();
    EXPECT_TRUE(own.isEmpty());
    EXPECT_EQ(own.pendingCount(), 0);

    // A value its column cannot take (a name into a number): no row is added, the set goes on.
    source.setSort("Name"); // A5 with a NULL name comes first and converts
    kv::DataSet strict;
    strict.addDataField("DJBH", FieldType::String, 20);
    strict.addDataField("Name", FieldType::Int32);
    strict.createDataSet();
    EXPECT_ANY_THROW(strict.appendRows(source));
    EXPECT_TRUE(strict.isEmpty());
    EXPECT_EQ(strict.recordSet()->rowCount(), 0);
    EXPECT_EQ(strict.pendingCount(), 0);
    strict.append();
    strict.fieldByName("DJBH").setString("B1");
    strict.post();
    EXPECT_EQ(column(strict, "DJBH"), "B1");
}

// Rows copied between sets keep every value as a cell-by-cell copy writes it: each stored type, NULL
// next to empty text, Chinese text, dates, decimals taken into another scale and numbers into another
// type, in the source's order, with the row being edited taken from its edit buffer.
TEST(DataSetFields, CopiedRowsKeepEveryValue)
{
    const QDateTime day(QDate(2026, 3, 1), QTime(8, 30, 15, 250));
    kv::DataSet source;
    source.open(
        makeRows({col("DJBH", FieldType::String, 20), col("SPMC", FieldType::WideString, 40),
                  col("BZ", FieldType::Memo), col("TP", FieldType::Blob), col("XH", FieldType::Int16),
                  col("SL", FieldType::Int32), col("ID", FieldType::Int64), col("ZK", FieldType::Float),
                  col("DJ", FieldType::Decimal), col("JE", FieldType::Decimal, 0, 18, 2),
                  col("BZJ", FieldType::Currency), col("TY", FieldType::Boolean), col("RQ", FieldType::DateTime)},
                 {
                     {"A2", "男式衬衫", "", QByteArray("\x00\x01", 2), 2, 20, 20000000000LL, 0.85, 12.34, 5.5, 1.2345,
                      true, day},
                     {"A1", "", QVariant(), QByteArray(), -3, QVariant(), -1, QVariant(), QVariant(), -0.01, QVariant(),
                      false, QVariant()},
                     {"A3", QVariant(), "备注", QVariant(), QVariant(), 7, QVariant(), -2.5, 0.0, QVariant(), 0.0,
                      QVariant(), day.addDays(-400)},
                 }));
    source.setSort("DJBH");
    source.first();                   // A1, being edited below
    source.setFilter("DJBH<>'none'"); // rows the filter shows, in the sorted order
    source.setFiltered(true);
    source.edit();
    source.fieldByName("SPMC").setString("编辑中");

    // Same names; JE into four places and SL into a Float, the rest stored alike.
    kv::DataSet target;
    for (const kv::ColumnInfo& c : source.recordSet()->columns()) {
        kv::FieldDef def;
        def.name = c.name;
        def.type = c.name == "SL" ? FieldType::Float : c.type;
        def.size = c.size;
        def.precision = c.precision;
        def.scale = c.name == "JE" ? 4 : c.scale;
        target.addField(def);
    }
    target.createDataSet();
    target.appendRows(source, kv::RowStatus::Unchanged);

    // What a cell-by-cell copy writes, from the rows as the source shows them.
    const kv::RecordSet& got = *target.recordSet();
    kv::RecordSet want(got.columns());
    for (int p = 0; p < source.recordCount(); ++p) {
        const int r = want.appendRow();
        for (int c = 0; c < want.columnCount(); ++c)
            want.setValue(r, c, source.valueAt(p, source.fieldByName(want.column(c).name).index()));
    }
    ASSERT_EQ(got.rowCount(), 3);
    for (int r = 0; r < got.rowCount(); ++r) {
        for (int c = 0; c < got.columnCount(); ++c) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(r).arg(got.column(c).name).toStdString());
            ASSERT_EQ(got.isNull(r, c), want.isNull(r, c));
            EXPECT_EQ(got.valueAt(r, c), want.valueAt(r, c));
            if (kv::isTextType(got.column(c).type) || got.column(c).type == FieldType::Blob) {
                EXPECT_EQ(got.utf8At(r, c), want.utf8At(r, c));
            }
        }
    }
    EXPECT_EQ(column(target, "DJBH"), "A1,A2,A3");
    EXPECT_EQ(column(target, "SPMC"), "编辑中,男式衬衫,");
    EXPECT_FALSE(got.isNull(1, got.indexOf(u"BZ"))); // empty, not NULL
    EXPECT_TRUE(got.isNull(0, got.indexOf(u"BZ")));
    EXPECT_EQ(got.int64At(0, got.indexOf(u"JE")), -100); // -0.01 at four places
    EXPECT_EQ(got.dateTimeAt(1, got.indexOf(u"RQ")), day);
    EXPECT_FALSE(got.pendingChanges());

    // Appending a set to itself doubles its rows, each copy as its original.
    kv::DataSet again;
    again.loadFrom(target);
    again.appendRows(again, kv::RowStatus::Unchanged);
    ASSERT_EQ(again.recordCount(), 6);
    for (int c = 0; c < again.fieldCount(); ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(again.valueAt(r + 3, c), again.valueAt(r, c)) << r << " " << c;
}
} // namespace

namespace {

TEST(DataSetFields, LookupIntoItselfAndIntoASetThatGoes)
{
    // Areas with their parent area's name looked up in the same rows.
    auto rs = makeRows({col("QYDM", FieldType::String), col("QYMC", FieldType::String), col("SJQY", FieldType::String)},
                       {{"01", "华东", QVariant()}, {"0101", "上海", "01"}, {"0102", "江苏", "01"}});
    kv::DataSet areas;
    areas.open(rs);
    auto parents = std::make_unique<kv::DataSet>();
    parents->cloneCursor(areas);
    areas.addLookupField("SJMC", FieldType::String, 30, &areas, "SJQY", "QYDM", "QYMC");
    areas.addLookupField("ViaClone", FieldType::String, 30, parents.get(), "SJQY", "QYDM", "QYMC");
    EXPECT_EQ(column(areas, "SJMC"), ",华东,华东");
    EXPECT_EQ(column(areas, "ViaClone"), ",华东,华东");
    parents.reset(); // the lookup set goes: its field reads NULL
    EXPECT_EQ(column(areas, "ViaClone"), ",,");
    EXPECT_EQ(column(areas, "SJMC"), ",华东,华东");
}

// A set whose lookup set goes before the set was ever opened (a form's children go in creation
// order): it opens later with the field NULL, and going itself touches nothing of the gone set.
TEST(DataSetFields, TheLookupSetGoesBeforeTheSetOpened)
{
    auto names = std::make_unique<kv::DataSet>();
    names->open(makeRows({col("QYDM", FieldType::String), col("QYMC", FieldType::String)}, {{"01", "华东"}}));
    auto areas = std::make_unique<kv::DataSet>();
    areas->addLookupField("QYMC", FieldType::String, 30, names.get(), "QYDM", "QYDM", "QYMC");
    names.reset();
    areas->open(makeRows({col("QYDM", FieldType::String)}, {{"01"}}));
    EXPECT_EQ(column(*areas, "QYMC"), "");
    areas.reset();
}

// A set that clears its fields and goes before the set its cleared lookup read: that set goes later
// without reaching the gone one.
TEST(DataSetFields, ClearedLookupsLeaveTheirLookupSet)
{
    auto names = std::make_unique<kv::DataSet>();
    names->open(makeRows({col("QYDM", FieldType::String), col("QYMC", FieldType::String)}, {{"01", "华东"}}));
    auto areas = std::make_unique<kv::DataSet>();
    areas->addLookupField("QYMC", FieldType::String, 30, names.get(), "QYDM", "QYDM", "QYMC");
    areas->clearFields();
    areas->open(makeRows({col("QYDM", FieldType::String)}, {{"01"}}));
    EXPECT_EQ(areas->fieldNames(), "QYDM");
    areas.reset();
    names->first();
    EXPECT_EQ(names->fieldByName("QYMC").asString(), "华东");
    names.reset();
}

TEST(DataSetFields, LookupKeysOfKindredTypes)
{
    // A header's text and integer keys against a cached table's wide texts and 64-bit integers.
    auto cache = makeRows({col("storageID", FieldType::WideString, 6), col("Kind", FieldType::Int64),
                           col("storageName", FieldType::String, 30)},
                          {{"s01", 1, "总仓"}, {"S02", 2, "分仓"}, {"S03 ", 3, "门店"}});
    kv::DataSet storages;
    storages.open(cache);
    auto heads =
        makeRows({col("DJBH", FieldType::String, 20), col("DM2", FieldType::String, 6), col("XZ", FieldType::Int32)},
                 {{"A1", "S01", 2}, {"A2", "S03", 3}, {"A3", "S09", 9}, {"A4", QVariant(), QVariant()}});
    kv::DataSet ds;
    ds.addLookupField("DM2MC", FieldType::String, 30, &storages, "DM2", "storageID", "storageName");
    ds.addLookupField("XZMC", FieldType::String, 30, &storages, "XZ", "Kind", "storageName");
    ds.open(heads);
    EXPECT_EQ(column(ds, "DM2MC"), "总仓,门店,,");
    EXPECT_EQ(column(ds, "XZMC"), "分仓,门店,,");
}

// A lookup field marked editable takes a name and writes its key from the lookup set's row; the
// model lets its cells be edited. Unmarked lookup fields stay as they were.
TEST(DataSetFields, AnEditableLookupFieldWritesItsKeyFromTheName)
{
    kv::DataSet look("SpProperty1");
    look.open(colours());
    kv::DataSet ds("Cds_Delta");
    kv::Field name = ds.addLookupField("spsx1", FieldType::String, 30, &look, "ProductID", "GGDM", "GGMC");
    ds.addLookupField("rate", FieldType::Float, 0, &look, "ProductID", "GGDM", "Rate");
    ds.open(lines());
    kv::DataSetModel model(&ds);
    const int nameColumn = model.columnOf(u"spsx1");
    EXPECT_FALSE(model.flags(model.index(0, nameColumn)) & Qt::ItemIsEditable);
    name = ds.fieldByName("spsx1");
    name.setLookupEditable(true);
    EXPECT_TRUE(model.flags(model.index(0, nameColumn)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, model.columnOf(u"rate"))) & Qt::ItemIsEditable);

    const struct {
        const char* typed;
        bool taken;
        const char* key; // the row's ProductID afterwards
        const char* shown;
    } cases[] = {
        {"蓝色", true, "P200", "蓝色"},
        {" 绿色 ", true, "P300", "绿色"},
        {"紫色", false, "P300", "绿色"}, // no such name: refused, the key kept
        {"", true, "", ""},              // blank: no key
    };
    ds.first();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ds.edit();
        if (c.taken)
            ds.fieldByName("spsx1").setString(QString::fromUtf8(c.typed));
        else
            EXPECT_THROW(ds.fieldByName("spsx1").setString(QString::fromUtf8(c.typed)), kv::EDatabaseError);
        EXPECT_EQ(ds.fieldByName("ProductID").asString().trimmed(), QString::fromUtf8(c.key));
        EXPECT_EQ(ds.fieldByName("spsx1").asString(), QString::fromUtf8(c.shown));
        ds.post();
    }
    // Through the model, as a grid cell writes it.
    EXPECT_TRUE(model.setData(model.index(1, nameColumn), QStringLiteral("红色")));
    ds.post();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.fieldByName("ProductID").asString(), "P100");
    ds.edit();
    EXPECT_THROW(ds.fieldByName("rate").setFloat(1), kv::EDatabaseError);
    ds.cancel();
}

} // namespace
