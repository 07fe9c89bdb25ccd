#include <gtest/gtest.h>

#include "kv/jytools/jySqlStoreProc.h"
#include "kv/testsupport/Raised.h"

using namespace jySqlStoreProc;

namespace {

std::vector<std::string> params(const TJYSqlStoreProc& sp)
{
    std::vector<std::string> r;
    for (int i = 0; i < sp.GetParamCount(); ++i)
        r.push_back(sp.GetItems(i)->Name());
    return r;
}

std::vector<std::string> funcs(const TJYSqlStoreProc& sp)
{
    std::vector<std::string> r;
    for (int i = 0; i < sp.GetFuncCount(); ++i)
        r.push_back(sp.GetFuncItems(i)->Name());
    return r;
}

TEST(jySqlStoreProc, WritesTheCall)
{
    TJYSqlStoreProc sp;
    sp.LoadStoreProc("select * from T where Code = @MM_Code");
    sp.SetValue("@MM_Code", Variant("A01"));
    EXPECT_EQ(sp.GetStoreProc().Text(), "sp_executesql N'\r\n"
                                        "select * from T where Code = @MM_Code\r\n"
                                        "',\r\n"
                                        "N'@MM_Code Varchar(3)', \r\n"
                                        "'A01'\r\n");
    EXPECT_EQ(sp.GetItems(0)->GetSqlValue(), "'A01'");

    sp.LoadStoreProc("select 1");
    EXPECT_EQ(sp.GetStoreProc().Text(), "sp_executesql N'\r\nselect 1\r\n'\r\n");

    // Never given a value: Unknown and NULL; an empty text: no length and NULL.
    sp.LoadStoreProc("select @MM_a, @MM_b where x = 'it''s'");
    sp.SetValue("@MM_b", Variant(""));
    EXPECT_EQ(sp.GetStoreProc().Text(), "sp_executesql N'\r\n"
                                        "select @MM_a, @MM_b where x = ''it''''s''\r\n"
                                        "',\r\n"
                                        "N'@MM_a Unknown , @MM_b Varchar', \r\n"
                                        "NULL , NULL\r\n");

    sp.LoadStoreProc("select '[##]' + @MM_x");
    sp.SetValue("@MM_x", Variant(5));
    EXPECT_EQ(sp.GetStoreProc().Strings(1), "select ''[##]'' + @MM_x\r\n',");
    EXPECT_EQ(sp.GetStoreProc().Strings(2), "N'@MM_x Int', ");
}

TEST(jySqlStoreProc, SearchModes)
{
    TJYSqlStoreProc sp;
    sp.LoadStoreProc("where a = @MM_A and b = @b and c = @mm_A");
    EXPECT_EQ(params(sp), std::vector<std::string>{"@MM_A"});
    sp.SetSearchParamType(spAll);
    EXPECT_EQ(params(sp), (std::vector<std::string>{"@MM_A", "@b"}));
    sp.LoadStoreProc("where n like '%@x%' and d = '[$Day]'");
    EXPECT_TRUE(params(sp).empty());
    EXPECT_EQ(funcs(sp), std::vector<std::string>{"[$Day]"});
}

TEST(jySqlStoreProc, FunctionsAndNames)
{
    TJYSqlStoreProc sp;
    sp.LoadStoreProc("select [$Today], [$today], [$Open");
    EXPECT_EQ(funcs(sp), std::vector<std::string>{"[$Today]"});
    sp.SetValue("$Today", Variant("getdate()"));
    EXPECT_EQ(sp.GetValue("[$Today]"), Variant("getdate()"));
    EXPECT_EQ(sp.GetStoreProc().Strings(1), "select getdate(), [$today], [$Open\r\n'");
    EXPECT_TRUE(sp.GetValue("").isEmpty());
    sp.SetValue("", Variant(1));
    EXPECT_EQ(kvtest::raisedText([&] { sp.SetValue("x", Variant(1)); }), QStringLiteral("Invalid Name x"));
    EXPECT_EQ(kvtest::raisedText([&] { sp.GetValue("Today"); }), QStringLiteral("Invalid Name Today"));
    EXPECT_EQ(kvtest::raisedText([&] { sp.GetValue("@none"); }), QStringLiteral("List index out of bounds (-1)"));

    sp.SetSearchParamType(spAll);
    sp.LoadStoreProc("select @a, @b");
    sp.Delete("@zz");
    EXPECT_EQ(sp.GetParamCount(), 2);
    sp.Delete("@A");
    EXPECT_EQ(params(sp), std::vector<std::string>{"@b"});
    TJYSqlStoreProcItem* item = sp.Add();
    item->SetName("  @c ");
    EXPECT_EQ(item->Name(), "@c");
    EXPECT_EQ(item->Key(), "@C");
}

TEST(jySqlStoreProc, TypesOfValues)
{
    const std::pair<Variant, TStoreProcParamType> types[] = {
        {Variant(), spSql_variant},
        {Variant::Null(), spSql_variant},
        {Variant(int16_t(1)), spSmallint},
        {Variant(1), spInt},
        {Variant(uint16_t(1)), spInt},
        {Variant(uint32_t(1)), spInt},
        {Variant(1.0f), spDecimal},
        {Variant(1.0), spFloat},
        {Variant::Currency(1), spMoney},
        {Variant::Date(1), spDatetime},
        {Variant("x"), spVarchar},
        {Variant::OleStr("x"), spVarchar},
        {Variant::StrArg("x"), spVarchar},
        {Variant(true), spBit},
        {Variant(int8_t(1)), spTinyint},
        {Variant(uint8_t(1)), spTinyint},
        {Variant(int64_t(1)), spBigint},
        {Variant::Array(2), spVarbinary},
        {Variant::OfType(jyTools::varDispatch), spUnknown},
        {Variant::OfType(jyTools::varDecimal), spUnknown},
        {Variant::OfType(jyTools::varArray | jyTools::varInteger), spUnknown},
    };
    for (const auto& [value, type] : types)
        EXPECT_EQ(VarToParamType(value), type) << value.type();
    EXPECT_EQ(VarLength(Variant("abc")), 3);
    EXPECT_EQ(VarLength(Variant::Array(2)), 2);
    EXPECT_EQ(VarLength(Variant(12345)), 0);
}

TEST(jySqlStoreProc, DeclarationLists)
{
    TJYSqlStoreProc sp;
    sp.LoadParams("@a varchar(10), @b int");
    ASSERT_EQ(sp.GetParamCount(), 2);
    EXPECT_EQ(sp.GetItems(0)->Style(), spVarchar);
    EXPECT_EQ(sp.GetItems(0)->Length(), 10);
    EXPECT_FALSE(sp.GetItems(0)->AutoStyle());
    EXPECT_EQ(sp.GetItems(1)->Style(), spInt);
    EXPECT_EQ(sp.GetItems(1)->Length(), 0);
    std::string saved;
    sp.SaveParams(saved);
    EXPECT_EQ(saved, "@a Varchar(10) , @b Int");
    // Automatic style off: the declared type stays.
    sp.SetValue("@a", Variant(5));
    EXPECT_EQ(sp.GetItems(0)->Style(), spVarchar);

    TStringList lines;
    lines.Add("@x bigint,");
    lines.Add("/* note */ @y bit");
    sp.LoadParams(lines);
    EXPECT_EQ(params(sp), (std::vector<std::string>{"@x", "@y"}));
    sp.SaveParams(lines);
    EXPECT_EQ(lines.Text(), "@x Bigint , @y Bit\r\n");

    sp.LoadParams("   ");
    EXPECT_EQ(sp.GetParamCount(), 2);
    EXPECT_EQ(kvtest::raisedText([&] { sp.LoadParams("@a nvarchar(10)"); }), QStringLiteral("ParamStyle not Found"));
    EXPECT_EQ(kvtest::raisedText([&] { sp.LoadParams("@b int, @a"); }), QStringLiteral("Param Error"));
    EXPECT_EQ(params(sp), std::vector<std::string>{"@b"});
    EXPECT_EQ(kvtest::raisedText([&] { sp.LoadParams("@a varchar(x)"); }),
              QStringLiteral("'x' is not a valid integer value"));

    // A quote in a loaded name stays inside the declaration literal.
    sp.LoadParams("@a' int");
    sp.SetValue("@a'", Variant(1));
    EXPECT_EQ(sp.GetStoreProc().Strings(2), "N'@a'' Int', ");
}

TEST(jySqlStoreProc, ClearNote)
{
    EXPECT_EQ(TJYSqlStoreProc::ClearNote("/* head */ select 1 /* x */"), "select 1 ");
    EXPECT_EQ(TJYSqlStoreProc::ClearNote("a */ b /* c */"), "a */ b /* c */");
    EXPECT_EQ(TJYSqlStoreProc::ClearNote("select 1"), "select 1");
    EXPECT_EQ(TJYSqlStoreProc::ClearNote("/* a */\r\n\xB9\xFA x"), "x"); // what stands before is dropped whole
}

} // namespace
