#pragma once

// Every table row, state record, request and response. A record is a plain struct whose members travel in the order
// of their declaration: tools/describe_records.py reads these headers for the codec, so a member is declared once.

#include "protocol/envelope.h"
#include "protocol/game_data.h"
#include "protocol/requests/account.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/collection.h"
#include "protocol/requests/developer.h"
#include "protocol/requests/progress.h"
#include "protocol/requests/shops.h"
#include "protocol/requests/social.h"
