// The inventory forms of a gas net: house connections and pipelines.
#pragma once
