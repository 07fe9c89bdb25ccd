#pragma once

#include <cstdint>
#include <string>

// The server's column types with their ODBC type codes, searched by the SQL text builder.
namespace JYSqlDefine {

enum TSqlTypes {
    Sql_Bitint,
    Sql_Binary,
    Sql_Bit,
    Sql_Char,
    Sql_Datetime,
    Sql_Decimal,
    Sql_Float,
    Sql_Image,
    Sql_Int,
    Sql_Money,
    Sql_Nchar,
    Sql_Ntext,
    Sql_Numeric,
    Sql_Nvarchar,
    Sql_Real,
    Sql_Smalldatetime,
    Sql_Smallint,
    Sql_Smallmoney,
    Sql_Sql_variant,
    Sql_Text,
    Sql_Timestamp,
    Sql_Tinyint,
    Sql_Uniqueidentifie,
    Sql_Varbinary,
    Sql_Varchar,
};

struct TSqlTypeStruct {
    const char* Name;
    int32_t DataType; // the ODBC SQL data-type code
    char Kind;        // S texts, D dates, B bit, R floating point and money, F variant, N others, U none
    bool HasLength;
};

extern const TSqlTypeStruct SqlStruct[25];
extern const TSqlTypeStruct SqlStructEmpty;

} // namespace JYSqlDefine
