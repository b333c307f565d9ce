#pragma once

#include <sys/types.h>

// What a running process holds, read from /proc.
long ResidentKilobytes(pid_t pid);
int OpenDescriptors(pid_t pid);
