#include "tests/game/ads/ads_fixture.hpp"
