/*
 * Registers the code list form that propertyListParams(6) sets up for SpProperty6.
 */
#include "PropertySixUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

#include "PropertyList_p.h"

TPropertySix::TPropertySix() : TCodeListForm(propertyListParams(6)) {}

KV_REGISTER_CLASS(TPropertySix)
