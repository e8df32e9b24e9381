/*
 * Default behaviour for pages without combo buttons: the identifier is ignored.
 */
#include "foundation/shell/cbasisinterface.h"

CBasisInterface::~CBasisInterface() = default;

void CBasisInterface::button_betaetigt(int kennung) { (void)kennung; }
