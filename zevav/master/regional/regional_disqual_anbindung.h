// Hands the regional master lists to the DISQUAL evaluations per region.
#pragma once

void registriere_disqual_regionallisten();
