/*
 * Lists the SQL types with their numeric code, a kind letter and a flag. Several types share a
 * code, so order matters: a search by code that stops at the first match finds "Decimal" for 3,
 * not "Money".
 */
#include "kv/jytools/JYSqlDefine.h"

namespace JYSqlDefine {

// Names as the package has always spelt them ("Bitint", "Uniqueidentifie").
const TSqlTypeStruct SqlStruct[25] = {
    {"Bitint", -5, 'N', false},
    {"Binary", -2, 'N', true},
    {"Bit", -7, 'B', false},
    {"Char", 1, 'S', true},
    {"Datetime", 11, 'D', false},
    {"Decimal", 3, 'N', false},
    {"Float", 6, 'R', false},
    {"Image", -4, 'N', false},
    {"Int", 4, 'N', false},
    {"Money", 3, 'R', false},
    {"Nchar", -8, 'S', true},
    {"Ntext", -10, 'S', false},
    {"Numeric", 2, 'N', false},
    {"Nvarchar", -9, 'S', true},
    {"Real", 7, 'R', false},
    {"Smalldatetime", 11, 'D', false},
    {"Smallint", 5, 'N', false},
    {"Smallmoney", 3, 'R', false},
    {"Sql_variant", -150, 'F', false},
    {"Text", -1, 'S', false},
    {"Timestamp", -2, 'N', false},
    {"Tinyint", -6, 'N', false},
    {"Uniqueidentifie", -11, 'N', false},
    {"Varbinary", -3, 'N', true},
    {"Varchar", 12, 'S', true},
};

// Stands for a type that was not found; its code 0 occurs nowhere in the table.
const TSqlTypeStruct SqlStructEmpty = {"", 0, 'U', false};

} // namespace JYSqlDefine
