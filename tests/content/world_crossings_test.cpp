// Scripted crossings of the worlds, through the real play loop: from each world's first level,
// entered as the world map enters it, through its levels to the console and the exit to the
// map; the console caught in time opens the world's bonus stage, which plays to its result.
// Keys are held as a player would hold them, tick by tick, at the normal difficulty. The village
// (its houses and store) and the castle have crossings of their own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/WorldCrossing.h"

namespace world_crossings_test {
namespace {

using crossing::Leg;
using Flag = bool sauvegarde::TProgression::*;

struct World {
  const char* name;   // names the test
  const char* first;  // the world's first level, as the map enters it
  const char* bonus;  // its bonus stage; "" for none, and the return shows the map at once
  bool sword;         // the hero owns the first sword, bought in the village
  Flag console;       // set by the world's console; nullptr where only the bonus stage shows it
  Flag prize;         // the bonus stage's prize, which an idle hero does not win
  std::vector<Leg> legs;
};

// Each leg reaches its level's exit without losing a life; the timings follow the levels'
// creatures and moving planks.
const World kWorlds[] = {
    {"Forest",
     "foretOuest",
     "",
     false,
     &TfMain::aNes,
     nullptr,
     {
         {"West forest",  // a gap, stone steps, a slime between two hills, the walkway behind the
                          // thorns, a moving plank, the climb over the wall, a slime, falling
                          // planks, the lift up the cliff, to the sign
          "right:310,right+jump:5,right:28,right:40,right+jump:5,right:25,right+jump:5,right:25,"
          "right+jump:5,right:25,right:60,right:280,wait:30,right+jump:5,right:30,right:60,"
          "right:250,up+jump:5,wait:40,right:228,up+jump:5,wait:40,right:220,wait:100,"
          "right+jump:5,right:20,wait:230,right+jump:5,right:30,right:240,right+jump:5,right:15,"
          "wait:10,right+jump:5,right:32,wait:5,right+jump:5,right:32,wait:5,right+jump:5,"
          "right:32,wait:5,right+jump:5,right:32,wait:5,right:160,wait:1,right:80,"
          "wait:1,right+jump:5,right:40,right:40,right:51,right+jump:5,right:27,right+jump:5,"
          "right:30,right+jump:5,right:30,right+jump:5,right:30,right:150,right:30,wait:160,"
          "right+jump:5,right:10,wait:250,right:540,wait:5,action:1,wait:100"},
         {"North forest",  // the pit passed behind, falling planks, a slime, the planks up the
                           // cliff, thorns and slimes on the plateau, the pillars, the moving
                           // plank, a slime, the bridge over the thorns, the dip, to the sign
          "right:283,up+jump:5,wait:40,right:203,up+jump:5,wait:40,right:162,right+jump:5,"
          "right:32,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,right:10,"
          "right+jump:5,right:32,right:30,right:220,wait:20,right+jump:5,right:32,right:60,"
          "right:93,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right+jump:5,"
          "right:25,wait:5,right+jump:5,right:25,wait:5,right:30,right:92,right+jump:5,"
          "right:32,right:55,right+jump:5,right:32,right:30,wait:120,right+jump:5,right:32,"
          "right:30,right:12,right+jump:5,right:32,right:10,wait:1,right+jump:5,right:32,"
          "right:60,right:185,right+jump:5,right:32,right:8,right+jump:5,right:28,right:8,"
          "right+jump:5,right:28,right:8,right+jump:5,right:28,right:8,right+jump:5,right:28,"
          "right:8,right+jump:5,right:28,right+jump:5,right:32,right:109,wait:200,right+jump:5,"
          "right:20,wait:190,right+jump:5,right:32,right:40,wait:15,right+jump:5,right:32,"
          "right:60,right:26,right+jump:5,right:32,right:264,right+jump:5,right:32,right:137,"
          "wait:5,action:1,wait:100"},
         {"South forest",  // down the ledges, over the ruin's floor, the falling planks, the two
                           // moving planks and their pillar, the thorns between the hills, the
                           // mound's steps and thorns, a moving plank, to the old gate's wall, up
                           // the planks to the door
          "right:360,right+jump:5,right:20,wait:10,right+jump:5,right:25,right:381,"
          "right+jump:5,right:32,right:9,right+jump:5,right:32,right:9,right+jump:5,right:32,"
          "right:9,right+jump:5,right:32,right:9,right+jump:5,right:32,right+jump:5,right:32,"
          "right:30,right:151,wait:200,right+jump:5,right:20,wait:190,right+jump:5,right:20,"
          "wait:10,wait:290,right:8,right+jump:5,right:20,wait:200,right:15,right+jump:5,"
          "right:32,right:30,right:290,right+jump:5,right:32,right:40,right+jump:5,right:32,"
          "right:200,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right+jump:5,"
          "right:25,wait:5,right+jump:5,right:25,wait:5,right:64,right+jump:5,right:32,"
          "right:155,wait:100,right+jump:5,right:20,wait:250,right:20,right+jump:5,right:32,"
          "right:300,left:107,right+jump:5,right:15,wait:10,right+jump:5,right:25,wait:5,"
          "right+jump:5,right:25,wait:5,right:20,right+jump:5,right:25,wait:5,right:148,wait:5,"
          "action:1,wait:100"},
         {"East forest",  // falling planks, a slime, the bridge over the thorns, the lift up the
                          // cliff, falling planks along it, the slimes in the dip, a moving plank,
                          // the tower's falling planks, a thorn, the console, the way to the map
          "right:310,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,"
          "right+jump:5,right:32,right+jump:5,right:32,right:22,wait:20,right+jump:5,right:32,"
          "right:60,right+jump:5,right:25,wait:5,right:375,right:43,wait:380,right+jump:5,"
          "right:10,wait:260,right:30,right:67,right+jump:5,right:32,right+jump:5,right:32,"
          "right+jump:5,right:32,right+jump:5,right:32,right:255,wait:100,right+jump:5,"
          "right:32,right:40,wait:1,right+jump:5,right:32,right:40,right:10,right+jump:5,"
          "right:25,wait:5,right+jump:5,right:25,wait:5,right:160,wait:200,right+jump:5,"
          "right:20,wait:230,right:10,right+jump:5,right:32,right:207,right+jump:5,right:25,"
          "wait:5,right+jump:5,right:25,wait:5,right+jump:5,right:25,wait:5,right:40,right:40,"
          "right:155,right+jump:5,right:32,right:285,wait:5,action:1,wait:100"},
     }},
    {"Jungle",
     "jungle",
     "bonuspc",
     true,
     &TfMain::aPC,
     &TfMain::aPCBonus,
     {
         {"The jungle",  // a pit, a snake, the hill, the waterfall plank, steps, falling planks,
                         // the ridge, planks that fall, the sliding plank, the floor, a pit, the
                         // steps
          "right:168,right+jump:5,right:28,right:36,right+jump:5,right:85,right:196,"
          "right+jump:5,right:40,right:10,wait:60,right:30,wait:320,right+jump:5,right:40,"
          "right:18,right+jump:5,right:27,right+jump:5,right:27,right+jump:5,right:27,right:36,"
          "right+jump:5,right:25,right+jump:5,right:25,right+jump:5,right:30,wait:5,right:70,"
          "right:33,right+jump:5,right:28,right:12,right+jump:5,right:28,right:72,right+jump:5,"
          "right:28,right:145,right:12,right+jump:5,right:30,right+jump:5,right:30,"
          "right+jump:5,right:30,right:74,right+jump:5,right:28,wait:10,right:12,right+jump:5,"
          "right:28,right:60,right+jump:5,right:28,right:105,right+jump:5,right:28,right:322,"
          "right+jump:5,right:28,right:188,right+jump:5,right:28,right:96,right+jump:5,"
          "right:28,right:165,right+jump:5,right:28,right:142,right+jump:5,right:28,right:14,"
          "right+jump:5,right:28,right:40,right+jump:5,right:28,right:34,right+jump:5,right:28,"
          "right:90,right:50,right+jump:5,right:28,right:60,right+jump:5,right:28,right:57,"
          "wait:5,action:1,wait:100"},
         {"The jungle heights",  // the floor, planks up to the lift, the lift, up left and back,
                                 // then the canopy: falling planks, a snake, the sliding plank,
                                 // plants, a bridge; then the high crowns: plants, falling planks
          "right:80,right+jump:5,right:28,right:10,right:54,right+jump:5,right:28,right:81,"
          "right+jump:5,right:28,right:155,jump:5,wait:35,right:30,right+jump:5,right:28,right:13,"
          "right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,"
          "wait:5,right:23,wait:120,right:22,wait:255,left+jump:5,left:28,left:20,left+jump:5,"
          "left:28,left:13,left+jump:5,left:28,left:13,left+jump:5,left:28,left:13,left+jump:5,"
          "left:28,left:13,left+jump:5,left:28,wait:5,right:18,right+jump:5,right:28,right:13,"
          "right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,"
          "right:114,right+jump:5,right:26,right+jump:5,right:26,right+jump:5,right:26,right:12,"
          "right+jump:5,right:28,right:9,right+jump:5,right:28,wait:40,right:12,right+jump:5,"
          "right:28,right:24,right+jump:5,right:28,right:20,right+jump:5,right:36,right+jump:5,"
          "right:32,right:1,right+jump:5,right:30,right+jump:5,right:26,right:42,right+jump:5,"
          "right:28,right+jump:5,right:40,wait:200,right:30,right+jump:5,right:28,right:15,"
          "right+jump:5,right:28,right:42,right+jump:5,right:28,right:10,right+jump:5,right:28,"
          "right:18,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,"
          "right:28,right+jump:5,right:28,right:15,right+jump:5,right:28,right:7,right:22,"
          "right+jump:5,right:28,right:38,right+jump:5,right:28,right:15,right+jump:5,right:28,"
          "right:55,right+jump:5,right:28,right:16,right+jump:5,right:28,right:13,right+jump:5,"
          "right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:28,"
          "right+jump:5,right:28,right:26,right+jump:5,right:28,right:38,right+jump:5,right:28,"
          "right:31,right+jump:5,right:28,right:33,right+jump:5,right:28,right:21,right+jump:5,"
          "right:28,right:13,right+jump:5,right:28,right:13,right+jump:5,right:28,right:13,"
          "right+jump:5,right:28,right:57,wait:5,action:1,wait:104"},
         {"The bottom",  // shelf after shelf down over the falls: snakes, a plant, falling planks,
                         // the sliding plank, the stone, the parrot's plant, the river floor
          "right:153,right+jump:5,right:45,wait:80,right:66,right+jump:5,right:28,right:18,"
          "right+jump:5,right:45,right:48,right+jump:5,right:28,right:57,right+jump:5,right:28,"
          "wait:20,right:99,right+jump:5,right:28,right:15,right+jump:5,right:34,right+jump:5,"
          "right:34,right+jump:5,right:34,right+jump:5,right:34,right:120,wait:90,right:16,"
          "right+jump:5,right:28,wait:170,right:12,right+jump:5,right:28,right:52,right+jump:5,"
          "right:28,right:39,right+jump:5,right:28,right:18,right+jump:5,right:45,right:48,"
          "right+jump:5,right:28,right:96,right+jump:5,right:45,wait:220,right:87,right+jump:5,"
          "right:28,right:60,right+jump:5,right:45,right:150,right+jump:5,right:28,right:42,"
          "right+jump:5,right:28,right:84,right+jump:5,right:28,right:81,right+jump:5,right:28,"
          "right:193,right+jump:5,right:28,right:78,right+jump:5,right:30,right+jump:5,"
          "right:30,right+jump:5,right:30,right:96,right+jump:5,right:28,right:222,"
          "right+jump:5,right:28,right:72,right+jump:5,right:28,right:66,right+jump:5,right:28,"
          "right:45,wait:5,action:1,wait:100"},
         {"Deep jungle",  // the shelf, the floor, the walkway behind, the steps, falling planks,
                          // the high ledge and its cache, the moving plank, the stumps, the trees
          "right:40,wait:20,right:175,right+jump:5,right:28,wait:40,right:36,right+jump:5,"
          "right:28,right:44,right+jump:5,right:28,right:33,right+jump:5,right:28,right:54,"
          "up+jump:5,wait:40,right:120,right+jump:5,right:28,right:84,up+jump:5,wait:40,"
          "right:96,right+jump:5,right:28,right:12,right+jump:5,right:28,right:14,right+jump:5,"
          "right:28,right:39,right+jump:5,right:34,right+jump:5,right:34,right+jump:5,right:34,"
          "right+jump:5,right:34,right:61,right+jump:5,right:28,right:42,right+jump:5,right:28,"
          "right:8,right+jump:5,right:90,right:120,wait:120,right:9,right+jump:5,right:28,"
          "wait:160,right:12,right+jump:5,right:28,right:62,right+jump:5,right:28,right:85,"
          "right+jump:5,right:28,right:39,right+jump:5,right:28,right:12,right+jump:5,right:40,"
          "right:39,right+jump:5,right:28,right:30,right+jump:5,right:40,right:69,right+jump:5,"
          "right:28,right:60,right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,"
          "right:72,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,"
          "right+jump:5,right:32,right:111,right+jump:5,right:28,right:87,right+jump:5,"
          "right:28,right:162,right+jump:5,right:28,right:51,right+jump:5,right:28,right:66,"
          "right+jump:5,right:28,right:75,wait:5,action:1,wait:100"},
         {"The boss",  // up to the ape at its den's low mouth, struck until it falls, the exit
          "right:111,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,action:1,"
          "wait:40,action:1,wait:40,action:1,wait:40,action:1,wait:40,right:418,wait:5,action:1,"
          "wait:100"},
     }},
    {"Cave",
     "grotte4",
     "bonusmd",
     false,
     &TfMain::aMD,
     &TfMain::aMDBonus,
     {
         {"Cave entrance",  // down the slope, a pit, the steps, the falling planks, behind the
                            // rock wall on the back plane, the tunnel, the mine plank, the hidden
                            // ledge, the rock steps, the slope, two pits, the lift
          "right:265,right+jump:5,right:28,right:121,right+jump:5,right:28,right:8,right+jump:5,"
          "right:28,right:9,right+jump:5,right:28,right:150,right+jump:5,right:28,right+jump:5,"
          "right:28,right+jump:5,right:28,right+jump:5,right:28,right:5,right:75,up+jump:5,wait:35,"
          "right:185,up+jump:5,wait:35,right:146,right+jump:5,right:28,right:60,right+jump:5,"
          "right:28,right:104,wait:317,right+jump:5,right:22,wait:300,right+jump:5,right:28,wait:5,"
          "right:110,right+jump:5,right:28,right:6,right+jump:5,right:28,wait:3,right+jump:5,"
          "right:28,wait:3,right:20,wait:10,right:54,right+jump:5,right:28,right:7,right+jump:5,"
          "right:28,right:7,right+jump:5,right:28,right:147,right+jump:5,right:28,right:45,"
          "right+jump:5,right:28,right:75,wait:20,right+jump:5,right:10,wait:390,right+jump:5,"
          "right:28,right:150,right:200,right:114,wait:5,action:1,wait:110"},
         {"The cave",  // two pits, the hill under the spider, the falling planks, the mine
                       // plank, the lift, the pillars, the passage, the last bridge
          "right:264,right+jump:5,right:28,right:97,right+jump:5,right:28,right:404,right+jump:5,"
          "right:28,right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:2,"
          "right:150,wait:180,right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,"
          "right:204,wait:1,right+jump:5,right:10,wait:225,right+jump:5,right:28,wait:2,right:141,"
          "right+jump:5,right:28,wait:14,right:4,right+jump:5,right:28,wait:3,right:6,right+jump:5,"
          "right:28,wait:3,right:8,right+jump:5,right:28,wait:3,right:8,right+jump:5,right:28,"
          "wait:3,right:152,right+jump:5,right:28,right:568,right+jump:5,right:28,right+jump:5,"
          "right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right:506,wait:5,action:1,"
          "wait:110"},
         {"Dark cave",  // in the lantern light: two pits, the hollow, behind the wide pit on
                        // the back plane, the falling planks, the mine plank, the hidden ledge,
                        // six small pits, the last slope
          "right:190,right+jump:5,right:28,right:114,right+jump:5,right:28,right:460,up+jump:5,"
          "wait:35,right:146,up+jump:5,wait:35,right:166,right+jump:5,right:28,right+jump:5,"
          "right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right:193,wait:180,"
          "right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,wait:3,right:111,"
          "right+jump:5,right:28,right:6,right+jump:5,right:28,right:65,right+jump:5,right:28,"
          "wait:3,right:20,wait:10,right:105,right+jump:5,right:28,wait:2,right:80,right+jump:5,"
          "right:28,wait:2,right:80,right+jump:5,right:28,wait:2,right:74,right+jump:5,right:28,"
          "wait:2,right:105,right+jump:5,right:28,wait:2,right:95,right+jump:5,right:28,wait:2,"
          "right:600,right:178,wait:5,action:1,wait:110"},
         {"Flood",  // along every plank floor and up through its opening ahead of the
                    // water: the falling planks, a ride on the mine plank, under the
                    // spider, the hidden life by the top; the console, on to the exit
          "right:420,jump:5,wait:35,jump:5,wait:35,left+jump:5,left:430,jump:5,wait:35,jump:5,"
          "wait:35,right+jump:5,right:450,jump:5,wait:35,jump:5,wait:35,left+jump:5,left:450,"
          "jump:5,wait:35,jump:5,wait:35,right+jump:5,right:200,right:300,jump:5,wait:35,jump:5,"
          "wait:35,left+jump:5,left:450,jump:5,wait:35,jump:5,wait:35,right+jump:5,right:25,"
          "right:215,right+jump:5,right:22,wait:270,right+jump:5,right:40,right:150,jump:5,"
          "wait:35,jump:5,wait:35,left+jump:5,left:450,jump:5,wait:35,jump:5,wait:35,"
          "right+jump:5,right:20,wait:200,right:420,jump:5,wait:35,jump:5,wait:35,left+jump:5,"
          "left:25,left:50,jump:5,wait:40,left:326,wait:5,action:1,wait:110"},
     }},
    {"Desert",
     "hills1",
     "bonussnes",
     false,
     nullptr,
     &TfMain::aSNESBonus,
     {{"Hills fog",  // cacti, a pit, the moving plank, the mesa's steps and falling planks,
                     // the chasm passed behind, a scorpion, the lift, the ridge, the console
       "right:284,right+jump:5,right:32,right:27,right+jump:5,right:32,right:27,"
       "right+jump:5,right:32,right:35,right+jump:5,right:32,right:37,right+jump:5,right:32,"
       "right:89,wait:150,right+jump:5,right:20,wait:225,right+jump:5,right:32,right:316,"
       "right+jump:5,right:32,right+jump:5,right:32,right+jump:5,right:32,right+jump:5,"
       "right:32,right:30,right:238,up+jump:5,wait:40,right:150,wait:1,right+jump:5,"
       "right:32,right:60,right:35,up+jump:5,wait:40,right:93,right+jump:5,right:32,right:7,"
       "right+jump:5,right:32,right:25,wait:1,right+jump:5,right:32,right:60,wait:160,"
       "right+jump:5,right:10,wait:250,right:30,right:318,right+jump:5,right:32,right:216,"
       "right+jump:5,right:32,right:21,right+jump:5,right:32,right:21,right+jump:5,right:32,"
       "right:80,wait:1,right+jump:5,right:32,right:60,right:33,wait:5,action:1,wait:100"}}},
    {"Mountains",
     "montagne",
     "bonussupergraphx",
     false,
     nullptr,
     &TfMain::aSuperBonus,
     {{"Mountains",  // spikes, the first rise, spikes, the gap, the steps, the plateau
                     // under the diamonds, the falling planks, behind the snowdrift on the
                     // back plane, the plank to and fro, the snowman, the lift, the ridge,
                     // the gap, the snowman and the last spike
       "right:184,right+jump:5,right:28,wait:1,right:95,right+jump:5,right:28,wait:1,"
       "right:135,right+jump:5,right:28,wait:1,right:20,right+jump:5,right:28,wait:1,right:71,"
       "right+jump:5,right:28,wait:1,right:7,right+jump:5,right:28,wait:1,right:20,wait:1,"
       "right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:1,right:30,"
       "wait:5,right:17,right+jump:5,right:28,wait:1,right:128,right+jump:5,right:28,"
       "right+jump:5,right:28,right+jump:5,right:28,right+jump:5,right:28,wait:3,right+jump:5,"
       "right:28,right:65,up+jump:5,wait:35,right:165,up+jump:5,wait:35,right:38,right+jump:5,"
       "right:28,wait:1,right:83,wait:120,right+jump:5,right:20,wait:200,right:18,"
       "right+jump:5,right:28,wait:3,right:50,right+jump:5,right:28,right+jump:5,right:28,"
       "right:40,right:47,wait:1,right+jump:5,right:10,wait:225,right+jump:5,right:28,wait:2,"
       "right:92,right+jump:5,right:28,wait:1,right:31,right+jump:5,right:28,wait:1,right:100,"
       "right:23,right+jump:5,right:28,wait:1,right:116,right+jump:5,right:28,wait:1,"
       "right:160,wait:100,right+jump:5,right:28,right:10,right+jump:5,right:28,right:35,"
       "right+jump:5,right:28,wait:1,right:358,wait:5,action:1,wait:100"},
      {"The refuge",  // past the hut and its store, the steps between spikes, the
                      // falling planks, the plank to and fro, over the field of spikes on the
                      // planks, the snowman, two gaps, the lift to the diamonds, spikes, a gap
       "right:412,right+jump:5,right:28,wait:1,right:10,right+jump:5,right:28,wait:1,right:6,"
       "right+jump:5,right:28,wait:1,right:20,right+jump:5,right:28,wait:1,right:123,"
       "right+jump:5,right:28,wait:2,right+jump:5,right:28,wait:2,right+jump:5,right:28,"
       "wait:2,right+jump:5,right:28,wait:3,wait:5,right:45,right+jump:5,right:28,wait:1,"
       "right:30,wait:150,right+jump:5,right:20,wait:200,right:18,right+jump:5,right:28,"
       "wait:3,right:104,right+jump:5,right:28,wait:1,right:82,right+jump:5,right:28,wait:1,"
       "right:255,right+jump:5,right:28,wait:2,right:80,wait:1,right+jump:5,right:28,right:10,"
       "right+jump:5,right:28,right:115,right+jump:5,right:28,wait:1,right:65,right+jump:5,"
       "right:28,wait:1,right:7,right+jump:5,right:28,wait:1,right:83,wait:150,right+jump:5,"
       "right:10,wait:245,right:8,right+jump:5,right:28,wait:2,right:30,wait:20,right:17,"
       "right+jump:5,right:28,wait:1,right:80,right:10,right+jump:5,right:28,wait:1,right:16,"
       "right+jump:5,right:28,wait:1,right:166,right+jump:5,right:28,wait:1,right:376,wait:5,"
       "action:1,wait:100"},
      {"Mountain top",  // down from the outcrop, spikes, a gap, the falling planks, the
                        // plank to and fro, behind the crevasse on the back plane, the lift, the
                        // ridge, gaps, the snowman, the steps, the summit and the console
       "right:184,right+jump:5,right:28,wait:1,right:35,right+jump:5,right:28,wait:1,right:55,"
       "right+jump:5,right:28,wait:1,right:87,right+jump:5,right:28,right+jump:5,right:28,"
       "right+jump:5,right:28,right+jump:5,right:28,wait:3,right:105,right+jump:5,right:28,"
       "wait:1,right:44,wait:180,right+jump:5,right:20,wait:200,right:18,right+jump:5,"
       "right:28,wait:3,right:100,up+jump:5,wait:35,right:168,up+jump:5,wait:35,right:28,"
       "right+jump:5,right:28,wait:1,right:122,wait:100,right+jump:5,right:10,wait:255,"
       "right:8,right+jump:5,right:28,wait:2,right:82,right+jump:5,right:28,wait:1,right:32,"
       "right+jump:5,right:28,wait:1,right:95,right+jump:5,right:28,wait:1,right:100,right:16,"
       "right+jump:5,right:28,wait:1,right:100,right+jump:5,right:28,wait:1,right:10,wait:1,"
       "right+jump:5,right:28,right:10,right+jump:5,right:28,right:10,right:20,right+jump:5,"
       "right:28,wait:1,right:9,right+jump:5,right:28,wait:1,right:10,right+jump:5,right:28,"
       "wait:1,right:10,right+jump:5,right:28,wait:1,right:107,wait:150,right+jump:5,right:28,"
       "right:21,right+jump:5,right:28,right:10,right+jump:5,right:28,right:10,right:324,"
       "wait:5,action:1,wait:100"}}},
};

// Names the world in the test's name and its failures.
void PrintTo(const World* world, std::ostream* out) {
  *out << world->name;
}

class WorldCrossings : public crossing::WorldCrossing,
                       public ::testing::WithParamInterface<const World*> {
 protected:
  void SetUp() override {
    showWindow();
    window->difficulte = TDifficulte::normal;  // a practised player's crossing
    window->aEpee = GetParam()->sword;
    enterWorld(GetParam()->first, GetParam()->bonus);
  }
};

TEST_P(WorldCrossings, FromTheFirstLevelToTheMapWithTheConsole) {
  const World& world = *GetParam();
  ASSERT_NO_FATAL_FAILURE(crossLegs(world.legs));
  if (world.console != nullptr) {
    EXPECT_TRUE(window.get()->*world.console);
  }
  EXPECT_GT(window->nbBonus, 0);
  if (*world.bonus == '\0') {
    EXPECT_TRUE(window->consoleAttrapee);
    EXPECT_EQ(window->activeStage, TfMain::TStage::map);
    for (const std::string& message : host.messages()) ADD_FAILURE() << message;
    return;
  }
  // Idle, the hero catches no gold, and the stage ends on its result when its minute is up.
  ASSERT_NO_FATAL_FAILURE(playBonusStageToItsResult());
  EXPECT_FALSE(window.get()->*world.prize);
  backToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldCrossings,
                         ::testing::Values(&kWorlds[0], &kWorlds[1], &kWorlds[2], &kWorlds[3],
                                           &kWorlds[4]),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace world_crossings_test
