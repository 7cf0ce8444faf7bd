// Fixture: plain data that a record embeds.
#pragma once
