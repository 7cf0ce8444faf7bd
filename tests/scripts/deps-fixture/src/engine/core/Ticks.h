// Fixture: an engine header.
#pragma once
