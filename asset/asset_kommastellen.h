// Decimal places of the asset module's decimal values: 9 until the module
// reads its setting (lies_asset_kommastellen of the engine).
#pragma once

extern int asset_kommastellen;
