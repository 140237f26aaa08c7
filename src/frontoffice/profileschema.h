#pragma once
// The tables of the guest profiles around the six profile tables of the
// registration (frontofficeschema.cpp): the request, preference and activity
// catalogues a profile ticks, the membership types with their outlet
// discounts, the guest directory, the banquet company list the directory
// names companies from, the profile and directory views, and the indexes by
// which a profile's stays and its membership ID are found. A module of its own
// ("guestprofiles"), applied after the front office's.

namespace hotel::frontoffice {

void registerProfileSchema();

}  // namespace hotel::frontoffice
