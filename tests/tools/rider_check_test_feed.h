#pragma once
// A tiny feed for the rider's check, and what an import of it said each name became.
//
//   alpha - beta - "gamma, north" - delta, 1 km apart; epsilon 100 m from gamma; phi far.
//   1     both ways, by day (A to D) and at night (D to A), weekdays
//   2     one way only: alpha, beta, gamma; weekdays by day
//   14N   epsilon to phi, at night only, every day
//   1050  gamma to delta; weekdays by day
//   R     alpha to delta, the core line "Red Line"; weekdays by day

#include <string>

#include "gtfs/gtfs_test_feed.h"

namespace qv::rider {

inline gtfs::FeedFileTexts RiderTestFeed() {
  return {
      {"agency.txt", "agency_name,agency_url,agency_timezone\nTiny Transit,http://t.example,UTC\n"},
      {"stops.txt",
       "stop_id,stop_name,stop_lat,stop_lon\n"
       "A,Alpha,50.000,8.000\nB,Beta,50.009,8.000\nC,\"Gamma, North\",50.018,8.000\n"
       "D,Delta,50.027,8.000\nE,Epsilon,50.0189,8.000\nF,Phi,50.040,8.000\n"},
      {"routes.txt",
       "route_id,route_short_name,route_long_name,route_type\n"
       "R1,1,,3\nR2,2,,3\nR3,14N,,3\nR4,1050,,3\nR5,R,Red Line,1\n"},
      {"trips.txt",
       "route_id,service_id,trip_id\n"
       "R1,WK,T1\nR1,WK,T2\nR2,WK,T3\nR3,ALL,T4\nR4,WK,T5\nR5,WK,T6\n"},
      {"stop_times.txt",
       "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
       "T1,08:00:00,08:00:00,A,1\nT1,08:05:00,08:05:00,B,2\nT1,08:10:00,08:10:00,C,3\n"
       "T1,08:15:00,08:15:00,D,4\n"
       "T2,22:00:00,22:00:00,D,1\nT2,22:05:00,22:05:00,C,2\nT2,22:10:00,22:10:00,B,3\n"
       "T2,22:15:00,22:15:00,A,4\n"
       "T3,10:00:00,10:00:00,A,1\nT3,10:05:00,10:05:00,B,2\nT3,10:10:00,10:10:00,C,3\n"
       "T4,23:00:00,23:00:00,E,1\nT4,23:10:00,23:10:00,F,2\n"
       "T5,12:00:00,12:00:00,C,1\nT5,12:05:00,12:05:00,D,2\n"
       "T6,13:00:00,13:00:00,A,1\nT6,13:05:00,13:05:00,B,2\nT6,13:10:00,13:10:00,C,3\n"
       "T6,13:15:00,13:15:00,D,4\n"},
      {"calendar.txt",
       "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date\n"
       "WK,1,1,1,1,1,0,0,20240101,20241231\nALL,1,1,1,1,1,1,1,20240101,20241231\n"},
  };
}

inline constexpr const char* kRiderTestStopsCsv =
    "stop_id,stop_name,city_name,left_out_reason,nearest_kept\n"
    "A,Alpha,alpha,,\nB,Beta,beta,,\nC,\"Gamma, North\",\"gamma, north\",,\nD,Delta,delta,,\n"
    "E,Epsilon,epsilon,,\nF,Phi,phi,,\n";

inline constexpr const char* kRiderTestRoutesCsv =
    "route_id,route_short_name,route_text,left_out_reason\n"
    "R1,1,1,\nR2,2,2,\nR3,14N,14N,\nR4,1050,1050,\nR5,R,Red Line,\n";

}  // namespace qv::rider
