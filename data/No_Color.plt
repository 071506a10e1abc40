; No_Color palette: no colour: white signs, black lines. Colours are $BBGGRR, each channel on a level the
; GIF reduction keeps (00, 33, 66, 99, CC, FF).
[Options]
Color_SkyColor=$FFFFFF
Color_Circle=$000000
Color_Deg_Metka=$000000
Color_Planets_Metka_Chart1=$000000
Color_Planets_Metka_Chart2=$333333
Color_ZodiacColor1=$FFFFFF
Color_ZodiacColor2=$FFFFFF
Color_ZodiacColor3=$FFFFFF
Color_ZodiacColor4=$FFFFFF
Color_Card_Cusp_Chart1=$000000
Color_Second_Wheel_Filler=$FFFFFF
