#pragma once

// The celebrity catalogue's and the arrival's types. Runs before the other venue and state
// registrations, whose least forms of these classes then give way.
void RegisterCelebrityTypes();
