/*
 * Registers the code list form that propertyListParams(4) sets up for SpProperty4.
 */
#include "PropertyFourUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertyFour::TPropertyFour() : TCodeListForm(propertyListParams(4)) {}

KV_REGISTER_CLASS(TPropertyFour)
