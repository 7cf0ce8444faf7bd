// The database's file access through the file layer's fault-injection seam: an SQLite OS layer (VFS) that
// wraps the default one and fails opens, reads, writes and syncs where a test injected a fault.
#pragma once

// The name of the wrapping VFS, registered (not as the default) on the first call. Thread-safe.
const char* SqlFaultVfsName();
