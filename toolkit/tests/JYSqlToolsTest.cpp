#include <gtest/gtest.h>

#include "kv/jytools/JYSqlTools.h"
#include "kv/testsupport/Raised.h"

using namespace JYSqlTools;

namespace {

std::vector<std::string> names(TJYSQL& sql)
{
    std::vector<std::string> r;
    for (int i = 0; i < sql.Params().Count(); ++i)
        r.push_back(sql.Params().GetItems(i)->Name);
    return r;
}

std::string filled(TJYSQL& sql) { return sql.GetOutLines().Text(); }

TEST(JYSqlTools, Literals)
{
    EXPECT_EQ(ToSQLStr("O'Brien"), "'O''Brien'");
    EXPECT_EQ(ToSQLStr(""), "NULL");
    EXPECT_EQ(ToSQLint(""), "NULL");
    EXPECT_EQ(ToSQLint(" -1.5E3 "), " -1.5E3 ");
    for (const char* bad : {"1;drop table t", "abc", "1.2.3", "--1", "1e", "."})
        EXPECT_FALSE(kvtest::raisedText([bad] { ToSQLint(bad); }).isEmpty()) << bad;
    for (const char* good : {"5", "+5", ".5", "5.", "1e10", "-2E-3"})
        EXPECT_EQ(ToSQLint(good), good);
    EXPECT_EQ(ToSQLinlist("a"), "('a')");
    EXPECT_EQ(ToSQLinlist("a,,b"), " ('a',NULL,'b') ");
    EXPECT_EQ(ToSQLinlist("a, b"), " ('a',' b') ");
    EXPECT_EQ(ToSQLinlist("it's,x"), " ('it''s','x') ");
    EXPECT_EQ(ToSQLBetween("x"), "'x' and 'x'");
    EXPECT_EQ(ToSQLBetween("1~2~3"), "'1' and '2~3'");
    EXPECT_EQ(ToSQLEx({"a", "5", "2020-1-1"}, "SND"), "'a',5,'2020-1-1'");
    EXPECT_EQ(ToSQLEx({"a", "5"}, "SX"), "'a'");
    EXPECT_EQ(ToSQLEx({"a", "5"}, "S"), "'a'");
    EXPECT_EQ(ToSQLEx({"a", "5"}, "XN"), "5");
    EXPECT_EQ(SQLAdd("", "b=1"), "b=1");
    EXPECT_EQ(SQLAdd("a=1", "b=1"), "a=1 and b=1");
    EXPECT_EQ(SQLStrNO("Code", 6), "REPLICATE('0', 6 - LEN(LTRIM(STR(Code))))+ LTRIM(STR(Code))");
    EXPECT_EQ(SQLStrNO("Code", -1), "REPLICATE('0',  - LEN(LTRIM(STR(Code))))+ LTRIM(STR(Code))");
    EXPECT_EQ(SQLNumCaption("Code", 2, "Name"),
              "REPLICATE('0', 2 - LEN(LTRIM(STR(Code))))+ LTRIM(STR(Code))+ ' - ' + Name");
    EXPECT_EQ(FormatFieldName("SP_HELPTEXT", fnSqlCase), "sp_Helptext");
    EXPECT_EQ(FormatFieldName("CUSTOMERNAME", fnSqlCase), "Customername");
    EXPECT_EQ(FormatFieldName("Ab", fnUpperCase), "AB");
    EXPECT_EQ(FormatFieldName("Ab", fnLowerCase), "ab");
    EXPECT_EQ(FieldToParam("T_NAME", "P"), "P_NAME");
    EXPECT_EQ(FieldToParam("NAME", "P"), "P_NAME");
}

TEST(JYSqlTools, VariantsAsLiterals)
{
    EXPECT_EQ(VarToSql(Variant("  ")), "NULL");
    EXPECT_EQ(VarToSql(Variant(" it's ")), "'it''s'");
    EXPECT_EQ(VarToSql(Variant(true)), "1");
    EXPECT_EQ(VarToSql(Variant(false)), "0");
    EXPECT_EQ(VarToSql(Variant(7)), "7");
    EXPECT_EQ(VarToSql(Variant(2.5)), "2.5");
    EXPECT_EQ(VarToSql(Variant(0.1f)), "0.1");
    EXPECT_EQ(VarToSql(Variant(1e20)), "1E20");
    EXPECT_EQ(VarToSql(Variant::Currency(1.23456)), "1.2346");
    EXPECT_EQ(VarToSql(Variant::Null()), "NULL");
    EXPECT_EQ(VarToSql(Variant()), "");
    EXPECT_EQ(VarToSql(Variant::Date(38418.75)), "'2005-03-07'");
}

TEST(JYSqlTools, FindsParametersOutsideLiterals)
{
    TJYSQL sql;
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"select * from t where a=@a and b=@B and c=@a", {"@a", "@B"}},
        {"select @@ROWCOUNT", {"@ROWCOUNT"}},
        {"select @1abc", {"@abc"}},
        {"select * from t where m = 'x@mail' and n=@n", {"@n"}},
        {"select 'it''s @x' , @y_1", {"@y_1"}},
        // A double-byte character whose trail byte is "@" starts no name.
        {"select '\x81\x40' + \x81\x40x", {}},
    };
    for (const auto& [text, expected] : cases) {
        sql.InLines().SetText(text);
        EXPECT_EQ(names(sql), expected) << text;
    }
}

TEST(JYSqlTools, FillsParameters)
{
    TJYSQL sql;
    sql.InLines().SetText("select * from t where m = 'x@mail' and a=@a and ab=@ab and n=@n");
    TJYSQLItems& p = sql.Params();
    p.SetItemsValue("@a", Variant("@F:getdate()"));
    p.SetItemsValue("@AB", Variant("O'Hara"));
    p.SetItemsValue("@n", Variant::Null());
    EXPECT_EQ(p.GetItemsStyle("@a"), stFunction);
    EXPECT_EQ(filled(sql), "select * from t where m = 'x@mail' and a=getdate() and ab='O''Hara' and n=NULL\r\n");

    p.SetItemsStyle("@a", stInteger);
    p.SetItemsValue("@a", Variant("12"));
    p.SetItemsValue("@ab", Variant("@n 25"));
    EXPECT_EQ(p.GetItemsStyle("@ab"), stInteger);
    EXPECT_EQ(p.GetItemsValue("@ab"), Variant("25"));
    p.SetItemsValue("@n", Variant(2.5f));
    EXPECT_EQ(filled(sql), "select * from t where m = 'x@mail' and a=12 and ab=25 and n=2.5\r\n");

    // Empty variants and 64-bit integers change nothing.
    p.SetItemsValue("@n", Variant());
    p.SetItemsValue("@n", Variant(int64_t(5)));
    EXPECT_EQ(p.GetItemsValue("@n"), Variant(2.5f));

    // A number style refuses what is not a number, and the output stays empty.
    p.SetItemsStyle("@a", stInteger);
    p.FindAndModify("@a", "1 or 1=1", stInteger);
    EXPECT_FALSE(kvtest::raisedText([&] { sql.GetOutLines(); }).isEmpty());
    EXPECT_EQ(sql.OutLines().Count(), 0);
    p.FindAndModify("@a", "3", stInteger);
    EXPECT_EQ(filled(sql), "select * from t where m = 'x@mail' and a=3 and ab=25 and n=2.5\r\n");

    EXPECT_EQ(kvtest::raisedText([&] { p.SetItemsValue("@zz", Variant(1)); }),
              QStringLiteral("Parameters @zz is not found"));
    EXPECT_EQ(kvtest::raisedText([&] { p.GetItemsStyle("@zz"); }), QStringLiteral("Parameters @zz is not found"));
    EXPECT_FALSE(p.FindAndModify("@zz", "1", stInteger));

    // A new input text finds the parameters anew and drops the values.
    sql.InLines().SetText("select @a");
    EXPECT_EQ(p.GetItemsValue("@a"), Variant(std::string()));
}

TEST(JYSqlTools, ListsAndDefaultInstance)
{
    TJYSQLItems items;
    items.Add()->Name = "@a";
    items.Add()->Name = "@A";
    EXPECT_EQ(items.GetItemsIndex("@a"), 1);
    TJYSQLItems copy;
    copy.Assign(&items);
    copy.Assign(nullptr);
    EXPECT_EQ(copy.Count(), 2);
    copy.Delete(0);
    EXPECT_EQ(copy.GetItems(0)->Name, "@A");
    EXPECT_EQ(kvtest::raisedText([&] { copy.GetItems(5); }), QStringLiteral("List index out of bounds (5)"));

    TJYSQL& sql = SQL();
    EXPECT_EQ(&sql, FDefaultSQL);
    EXPECT_EQ(&SQL(), &sql);
    TSqlOperation operation = {"select @a", "insert t values(@b)", "delete t", "update t set a=@c"};
    sql.AssignSql(operation, slUpdate);
    EXPECT_EQ(names(sql), std::vector<std::string>{"@c"});
    TStringList chars;
    TJYSQL::FillCharType(chars);
    EXPECT_EQ(chars.Text(), "S\r\nN\r\nR\r\nD\r\nT\r\nB\r\nF\r\n");
}

TEST(JYSqlTools, ClearNote)
{
    EXPECT_EQ(TJYSQL::ClearNote("select a/b from t /* note */"), "select a/b from t \r\n");
    EXPECT_EQ(TJYSQL::ClearNote("select 1 /* open"), "select 1 /* open");
    EXPECT_EQ(TJYSQL::ClearNote("\r\n/* a */\r\nselect 1\r\n\r\nfrom t /* b\r\nc */\r\n  \r\n"),
              "select 1\r\n\r\nfrom t \r\n");
    EXPECT_EQ(TJYSQL::ClearNote("a */ b /* c"), "a */ b \r\n");
}

} // namespace
