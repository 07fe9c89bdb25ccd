/*
 * Registers the code list form that propertyListParams(8) sets up for SpProperty8.
 */
#include "PropertyEightUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyEight::TPropertyEight() : TCodeListForm(propertyListParams(8)) {}

KV_REGISTER_CLASS(TPropertyEight)
